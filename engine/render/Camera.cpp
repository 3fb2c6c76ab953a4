/*
 * Keeps the list of cameras and converts between world, viewport and clip space for an
 * orthographic view. Cameras enlist when constructed, and lookups skip those that are gone or
 * switched off. Setters mark the picture as changed so that it is drawn anew.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Device.h"
#include "engine/core/PerRun.h"
#include "engine/fields/Fields.h"
#include "engine/render/Texture.h"
#include "engine/render/frame/Painter.h"
#include "engine/scene/Revision.h"

namespace Engine {
namespace {

/// Cameras enlist as they are made, so that one can be found from any OnCreate of the same scene.
struct CameraList {
    std::vector<Handle<Camera>> made;
    std::vector<Camera*> enabled;
};

bool IsSwitchedOn(const Handle<Camera>& camera) {
    return camera && camera->IsEnabled() && camera->GetNode().IsActiveInHierarchy();
}

}  // namespace

ENGINE_COMPONENT(Camera);

Camera::Camera() {
    auto& made = PerRun<CameraList>().made;
    // Handles to destroyed cameras compare equal to null; they are cleared out here, as the list
    // grows.
    std::erase(made, nullptr);
    made.emplace_back(this);
}

// The span looks into a list that the next call clears and refills, so it must not be kept across
// one.
std::span<Camera* const> Camera::All() {
    auto& [made, enabled] = PerRun<CameraList>();
    enabled.clear();
    for (const Handle<Camera>& camera : made) {
        if (!IsSwitchedOn(camera)) continue;
        // upper_bound puts a camera after those of equal order: orders 5, 0, 5 come out as 0, 5,
        // 5, with the two fives as they were made.
        enabled.insert(std::ranges::upper_bound(enabled, camera->mOrder, {}, &Camera::mOrder), camera.Get());
    }
    return enabled;
}

// Among several that match, the one made first wins; mOrder plays no part.
Camera* Camera::OfLayer(Layer layer) {
    for (const Handle<Camera>& camera : PerRun<CameraList>().made) {
        if (IsSwitchedOn(camera) && camera->mShownLayer == layer) return camera.Get();
    }
    return nullptr;
}

void Camera::SetOrthographicSize(float size) {
    if (std::exchange(mSize, size) != size) Revision::TouchPicture();
}

void Camera::SetShownLayer(Layer layer) {
    if (std::exchange(mShownLayer, layer) != layer) Revision::TouchPicture();
}

void Camera::SetOrder(int order) {
    if (std::exchange(mOrder, order) != order) Revision::TouchPicture();
}

void Camera::SetBackground(const Color& color) {
    if (std::exchange(mBackground, color) != color) Revision::TouchPicture();
}

void Camera::SetTargetTexture(std::shared_ptr<Texture> target) {
    mTarget = std::move(target);
    Revision::TouchPicture();
}

Vec2 Camera::PixelSize() const {
    return mTarget ? mTarget->Size() : Vec2(Screen::Width(), Screen::Height());
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    // The conjugate undoes the rotation, as it is the inverse of a unit quaternion. In a view 16
    // wide, a point 4 to the right of the centre gets 4 / 16 + 0.5 = 0.75; depth stays in world
    // units.
    const Vec3 seen = glm::conjugate(GetTransform().Rotation()) * (world - GetTransform().Position());
    return {Vec2(seen) / ViewSize() + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    const Vec3 seen((Vec2(viewport) - 0.5f) * ViewSize(), viewport.z);
    return GetTransform().Position() + GetTransform().Rotation() * seen;
}

// The view is orthographic, so all rays run the same way and differ in where they start.
Ray Camera::ScreenPointToRay(Vec2 screen) const {
    return {ScreenToWorldPoint({screen, 0}), GetTransform().Forward()};
}

Mat4 Camera::WorldToClip() const {
    // Half the view's width maps to 1, so the point 4 to the right in a view 16 wide lands at 0.5.
    // glm::translate multiplies from the right, so a point is moved first, then turned, then
    // scaled.
    const Mat4 projection = glm::scale(Mat4(1), Vec3(2.0f / ViewSize(), 1));
    return glm::translate(projection * glm::mat4_cast(glm::conjugate(GetTransform().Rotation())),
                          -GetTransform().Position());
}

void Camera::Render() {
    // A camera without a target texture draws nothing here.
    if (mTarget) PerRun<Painter>().PaintTarget(*this);
}

void Camera::ListFields(Fields& fields) {
    fields("orthographicSize", mSize);
    fields("shownLayer", mShownLayer);
    fields("order", mOrder);
    fields("background", mBackground);
}

}  // namespace Engine
