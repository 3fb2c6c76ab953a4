/*
 * Converts between a node's own plane and the screen through one matrix, LocalToScreen, or its
 * inverse in two dimensions. No step here divides by w, so the results hold for affine views, such
 * as an orthographic camera gives. When no camera is found, points come back as none.
 */
#include "engine/ui/canvas/ScreenSpace.h"

#include "engine/render/Camera.h"
#include "engine/ui/canvas/Canvas.h"

namespace Engine::ScreenSpace {
namespace {

Rect BoundsUnder(const Mat4& matrix, const Rect& rect) {
    const Vec2 center = matrix * Vec4(rect.Center(), 0, 1);
    // Each half side adds up the reach of both edges: a 4 by 2 rectangle turned by 90 degrees
    // gives 1 by 2, a box 2 wide and 4 high.
    const Vec2 half = (glm::abs(Vec2(matrix[0]) * rect.width) + glm::abs(Vec2(matrix[1]) * rect.height)) / 2.0f;
    return Rect::FromCorners(center - half, center + half);
}

Mat4 LocalToScreen(const Node& node, const Camera& camera) {
    const Vec2 half = camera.PixelSize() / 2.0f;
    Mat4 clipToScreen(1);
    clipToScreen[0].x = half.x;
    clipToScreen[1].y = half.y;
    clipToScreen[3] = Vec4(half, 0, 1);
    return clipToScreen * camera.WorldToClip() * node.GetTransform().LocalToWorld();
}

}  // namespace

Camera* CameraOf(const Node& node) {
    const Canvas* canvas = node.GetComponentInParent<Canvas>();
    // A canvas without a camera gives null; the layer's camera isn't tried then.
    return canvas ? canvas->GetCamera() : Camera::OfLayer(node.GetLayer());
}

std::optional<Vec2> ToLocal(const Node& node, Vec2 screenPoint, const Camera& camera) {
    const Mat4 toScreen = LocalToScreen(node, camera);
    const glm::mat2 axes(toScreen);
    if (std::abs(glm::determinant(axes)) < 1e-8f) return std::nullopt;
    // With a scale of 2 and the origin at (100, 50), the screen point (140, 70) is (20, 10) in the
    // node.
    return glm::inverse(axes) * (screenPoint - Vec2(toScreen[3]));
}

std::optional<Vec2> ToLocal(const Node& node, Vec2 screenPoint) {
    const Camera* camera = CameraOf(node);
    return camera ? ToLocal(node, screenPoint, *camera) : std::nullopt;
}

std::optional<Vec2> ToFraction(const Node& node, Vec2 screenPoint) {
    const std::optional<Vec2> local = ToLocal(node, screenPoint);
    const Rect& rect = node.GetRect().LocalRect();
    if (!local) return std::nullopt;
    // Not clamped: points outside give values below 0 or above 1. The least size avoids dividing
    // by zero.
    return (*local - rect.Min()) / glm::max(rect.Size(), Vec2(1e-3f));
}

bool Contains(const Node& node, Vec2 screenPoint) {
    const std::optional<Vec2> local = ToLocal(node, screenPoint);
    return local && node.GetRect().LocalRect().Contains(*local);
}

Rect RectOf(const Node& node) {
    const Camera* camera = CameraOf(node);
    return camera ? BoundsUnder(LocalToScreen(node, *camera), node.GetRect().LocalRect()) : Rect();
}

float HeightScaleOf(const Node& node) {
    const Camera* camera = CameraOf(node);
    return camera ? glm::length(Vec2(LocalToScreen(node, *camera)[1])) : 0;
}

Rect WorldBounds(const Node& node, const Rect& local) {
    return BoundsUnder(node.GetTransform().LocalToWorld(), local);
}

}  // namespace Engine::ScreenSpace
