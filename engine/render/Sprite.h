#pragma once

#include <memory>
#include <optional>

#include "engine/io/Asset.h"
#include "engine/render/Geometry.h"

namespace Engine {

class Texture;

struct Borders {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const Borders&) const = default;
};

/// A part of a texture. Its logical box is what a layout positions; its overhang (shadow, glow) is drawn outside that.
/// All measures are canvas pixels, whatever the texture's density.
class Sprite : public Asset {
public:
    static constexpr float kDefaultPixelsPerUnit = 100;

    struct Shape {
        /// The drawn area, overhang included; (x, y) is its top left corner, from the texture's top left, or from the
        /// picture's, when the texture holds it in tiles.
        Rect rect;
        Borders overhang;
        /// The nine-slice borders, inside the logical box.
        Borders slice;
        /// Insets from the drawn area's edges of a rectangle whose every pixel is opaque, as far as smoothing reads.
        std::optional<Borders> solid;
        /// A fraction of the logical box, from its bottom left.
        Vec2 pivot{0.5f};
        float pixelsPerUnit = kDefaultPixelsPerUnit;
    };

    Sprite(std::string name, std::shared_ptr<Texture> texture, const Shape& shape);

    /// Over the whole texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Vec2 pivot = Vec2(0.5f),
                                          float pixelsPerUnit = kDefaultPixelsPerUnit);
    /// "<Atlas>/<sprite>", or a picture by its path under the resources folder ("Texture/Loading"). Throws an
    /// AssetError for an unknown one. An atlas that the package lacks is asked for through Atlas::Requested.
    static std::shared_ptr<Sprite> Find(std::string_view name);

    /// Null while its atlas has been asked for and has not come: it has no size and gives no geometry until then.
    const std::shared_ptr<Texture>& GetTexture() const { return mTexture; }
    const Rect& TextureRect() const { return mShape.rect; }
    const Borders& Overhang() const { return mShape.overhang; }
    const Borders& Slice() const { return mShape.slice; }
    bool IsSliced() const { return mShape.slice != Borders(); }
    Vec2 Pivot() const { return mShape.pivot; }
    float PixelsPerUnit() const { return mShape.pixelsPerUnit; }
    /// Of the logical box.
    Vec2 Size() const;
    Vec2 SizeInUnits() const { return Size() / mShape.pixelsPerUnit; }

    /// What is drawn when the logical box is stretched over `box`: that box and the overhang, stretched alike.
    Rect DrawnRect(const Rect& box) const;
    /// The texture coordinates at a fraction of the drawn area, (0, 0) being its bottom left, on a texture that holds
    /// its picture whole.
    Vec2 UvAt(Vec2 fraction) const;

    /// One quad over DrawnRect(box), or one for each tile of a picture baked in tiles.
    void AddQuad(Geometry& geometry, const Rect& box, Color32 color = {}) const;
    /// Nine-sliced: the borders and overhang keep their size, `unitsPerPixel` to each pixel, and shrink only when the
    /// box is too small for them. A sprite without a slice gives a plain quad.
    void AddSliced(Geometry& geometry, const Rect& box, Color32 color = {}, float unitsPerPixel = 1) const;
    /// Where the geometry that AddQuad or AddSliced gives for that box hides what lies behind it; empty when the
    /// sprite has no opaque part.
    Rect SolidPart(const Rect& box, bool sliced, float unitsPerPixel = 1) const;

    void Prefetch() override;
    bool IsReady() const override;
    void Wait() override;

private:
    static std::shared_ptr<Sprite> BindLate(const std::string& atlasName, const std::string& spriteName);
    void AddTiles(Geometry& geometry, const Rect& box, Color32 color) const;

    std::shared_ptr<Texture> mTexture;
    Shape mShape;
};

}  // namespace Engine
