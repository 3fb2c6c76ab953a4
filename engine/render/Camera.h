#pragma once

#include <memory>
#include <span>

#include "engine/scene/Node.h"

namespace Engine {

class Texture;

/// An orthographic view along its node's +z of everything on one layer. Cameras draw by rising order, each over the
/// last; the picture starts as the first one's background. Screen points are pixels from the bottom left, viewport
/// points fractions of the screen, and the z of both is the distance in front of the camera.
class Camera : public Component {
public:
    Camera();

    /// The enabled ones, by rising order. The list lasts until the next call.
    static std::span<Camera* const> All();
    /// The first camera of the default layer; null when there is none.
    static Camera* Main() { return OfLayer(Layer::Default); }
    /// The first enabled camera that shows the layer.
    static Camera* OfLayer(Layer layer);

    /// Half the height of the view, in world units.
    void SetOrthographicSize(float size);
    Layer ShownLayer() const { return mShownLayer; }
    void SetShownLayer(Layer layer);
    int Order() const { return mOrder; }
    void SetOrder(int order);
    const Color& Background() const { return mBackground; }
    void SetBackground(const Color& color);
    /// A render target that it draws into instead of the screen; null for the screen.
    const std::shared_ptr<Texture>& TargetTexture() const { return mTarget; }
    void SetTargetTexture(std::shared_ptr<Texture> target);

    /// Of the screen, or of the target texture.
    Vec2 PixelSize() const;
    float Aspect() const { return PixelSize().x / PixelSize().y; }
    /// Width and height of the view, in world units.
    Vec2 ViewSize() const { return Vec2(Aspect(), 1) * (2 * mSize); }

    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 WorldToScreenPoint(Vec3 world) const { return WorldToViewportPoint(world) * Vec3(PixelSize(), 1); }
    Vec3 ScreenToWorldPoint(Vec3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }
    Vec3 ScreenToViewportPoint(Vec3 screen) const { return screen / Vec3(PixelSize(), 1); }
    /// It starts level with the camera.
    Ray ScreenPointToRay(Vec2 screen) const;
    /// From the world to the square from (-1, -1) to (1, 1).
    Mat4 WorldToClip() const;

    /// Draws into the target texture now.
    void Render();

    void ListFields(Fields& fields) override;

private:
    float mSize = 3.6f;
    Layer mShownLayer = Layer::Default;
    int mOrder = 0;
    Color mBackground = Color::Black();
    std::shared_ptr<Texture> mTarget;
};

}  // namespace Engine
