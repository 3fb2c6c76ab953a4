/*
 * Tests world points against a camera's picture, by viewport position and by direction.
 */
#include "framework/ui/models/PLCameraUtils.h"

#include "engine/render/Camera.h"

namespace KF::PLCameraUtils {

using namespace Engine;

bool IsInView(Vec3 worldPos, const Camera& camera) {
    constexpr float kAtTheCamera = 1e-5f;
    const Vec3 point = camera.WorldToViewportPoint(worldPos);
    const Vec3 way = worldPos - camera.GetTransform().Position();
    // A point behind a perspective camera can also project to between 0 and 1, so its direction
    // has to agree with Forward.
    const bool inFront = glm::length(way) > kAtTheCamera && glm::dot(way, camera.GetTransform().Forward()) > 0;
    return inFront && point.x >= 0 && point.x <= 1 && point.y >= 0 && point.y <= 1;
}

bool IsInView(Vec3 worldPos) {
    const Camera* camera = Camera::Main();
    return camera && IsInView(worldPos, *camera);
}

}  // namespace KF::PLCameraUtils
