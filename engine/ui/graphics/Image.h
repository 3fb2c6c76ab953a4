#pragma once

#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/layout/LayoutSource.h"

namespace Engine {

class Sprite;
struct Bitmap;

enum class ImageType {
    /// Sliced when the sprite has slice borders, else plain.
    Auto,
    Plain,
    Sliced,
    /// Only FillAmount of it is drawn.
    Filled,
};
constexpr std::string_view EnumNames(ImageType) {
    return "Auto Plain Sliced Filled";
}

enum class FillMethod { Straight, Radial };
constexpr std::string_view EnumNames(FillMethod) {
    return "Straight Radial";
}

/// The side that a straight fill grows from, or at which a radial one starts its turn.
enum class FillOrigin { Left, Top, Right, Bottom };
constexpr std::string_view EnumNames(FillOrigin) {
    return "Left Top Right Bottom";
}

/// A sprite in the node's rectangle, with its overhang outside it. Without a sprite it is a plain colour.
class Image : public Graphic, public LayoutSource, public HitFilter {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return mSprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    /// For the control that it belongs to: drawn in place of its own sprite until it is set to null.
    void SetStateSprite(std::shared_ptr<Sprite> sprite);
    /// May be null.
    Sprite* ShownSprite() const { return mStateSprite ? mStateSprite.get() : mSprite.get(); }

    ImageType Type() const { return mType; }
    bool IsSliced() const;
    /// The least size at which a sliced sprite's borders are whole; zero for any other.
    Vec2 BorderSize() const;

    /// From 0 to 1.
    float FillAmount() const { return mFillAmount; }
    void SetFillAmount(float amount);
    /// Makes it a filled image.
    void SetFill(FillMethod method, FillOrigin origin, bool clockwise = true);

    /// Gives the node the sprite's size.
    void SetNativeSize();
    /// Pixels that are fainter than this let the pointer through.
    void SetAlphaHitThreshold(float alpha) { mAlphaHitThreshold = alpha; }

    Texture* MainTexture() const override;
    /// Those of both its sprites, which a tap may swap.
    void ListPictures(std::vector<const Texture*>& pictures) const override;
    std::optional<float> LayoutWidth() override { return PreferredSize(0); }
    std::optional<float> LayoutHeight() override { return PreferredSize(1); }
    bool AcceptsHit(Vec2 screenPoint, const Camera& camera) override;
    void ListFields(Fields& fields) override;

protected:
    void OnCreate() override;
    void FillMesh(Geometry& mesh) override;
    bool IsMeshOutdated() const override { return mMeshTexture != MainTexture(); }

private:
    Vec2 NativeSize() const;
    std::optional<float> PreferredSize(int axis) const;
    /// Where the sprite's logical box lies.
    Rect Box() const;
    void CutToFill(Geometry& mesh) const;
    float AlphaAt(Vec2 uv);

    std::shared_ptr<Sprite> mSprite;
    ImageType mType = ImageType::Auto;
    bool mKeepAspect = false;
    float mSliceScale = 1;
    FillMethod mFillMethod = FillMethod::Straight;
    FillOrigin mFillOrigin = FillOrigin::Left;
    bool mClockwise = true;
    float mFillAmount = 1;
    bool mNativeSize = false;
    float mAlphaHitThreshold = 0;

    std::shared_ptr<Sprite> mStateSprite;
    /// Only compared: a sprite whose atlas comes late gets its texture after the mesh was built.
    const Texture* mMeshTexture = nullptr;
    std::shared_ptr<Texture> mHitTexture;
    std::shared_ptr<const Bitmap> mHitPixels;
};

}  // namespace Engine
