#include "engine/ui/canvas/CanvasScaler.h"

#include <cmath>

#include "engine/core/Device.h"
#include "engine/fields/Fields.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/ScreenSpace.h"

namespace Engine {
namespace {

/// The height of the view that is assumed until there is a camera.
constexpr float kUsualViewHeight = 7.2f;

Vec2 DeviceScreenSize() {
    return {Screen::Width(), Screen::Height()};
}

}  // namespace

ENGINE_COMPONENT(CanvasScaler);

float CanvasScaler::ScaleFactor() const {
    const Vec2 ratio = DeviceScreenSize() / glm::max(mReferenceSize, Vec2(1));
    return std::pow(ratio.x, 1 - mMatch) * std::pow(ratio.y, mMatch);
}

void CanvasScaler::ListFields(Fields& fields) {
    fields("referenceSize", mReferenceSize);
    fields("match", mMatch);
}

void CanvasScaler::Fit() {
    const Vec2 size = DeviceScreenSize() / ScaleFactor();
    GetRect().SetSize(size);

    const Camera* camera = ScreenSpace::CameraOf(GetNode());
    const Node* parent = GetNode().Parent();
    const Vec3 parentScale = parent ? parent->GetTransform().WorldScale() : Vec3(1);
    Transform& transform = GetTransform();
    transform.SetLocalScale((camera ? camera->ViewSize().y : kUsualViewHeight) / size.y / parentScale);

    const Vec2 center = camera ? camera->GetTransform().Position() : Vec3(0);
    const Vec3 position = transform.Position();
    // Setting it every frame could round differently each time, and keep the picture changing.
    if (glm::distance(center, Vec2(position)) > 1e-5f) transform.SetPosition({center, position.z});
}

}  // namespace Engine
