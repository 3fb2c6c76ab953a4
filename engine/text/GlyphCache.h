#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/render/Bitmap.h"
#include "engine/text/Font.h"

namespace Engine {

class Texture;

/// A glyph on the page. The box is in pixels from the pen, with y up; a blank's is empty.
struct CachedGlyph {
    Rect box;
    Vec2 uvBottomLeft;
    Vec2 uvTopRight;
};

/// The one texture page that every text draws from, so that all of them can share a draw call. Glyphs are rasterised
/// when first asked for. A full page is replaced, never rewritten: a mesh stays right as long as it holds its page.
class GlyphCache {
public:
    /// All in pixels.
    struct Look {
        float size = 0;
        float outlineRadius = 0;
        float shift = 0;

        auto operator<=>(const Look&) const = default;
    };

    static GlyphCache& Current();

    /// The page for the display's present scale.
    const std::shared_ptr<Texture>& Page();
    /// The pixels to a canvas unit that the page was started for.
    float Scale() const { return mScale; }
    /// Null when the page has no room for it.
    const CachedGlyph* Find(const Glyph& glyph, const Look& look);
    /// Starts an empty page, a larger one while that is possible.
    void MakeRoom();

private:
    static constexpr int kFirstSide = 1024;
    static constexpr int kLargestSide = 4096;

    /// A row of glyphs of about the same height.
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;
    };

    void StartPage();
    std::optional<PixelRect> Reserve(int width, int height);

    std::shared_ptr<Texture> mPage;
    /// The picture that is being put together may still point at it.
    std::shared_ptr<Texture> mPreviousPage;
    int mSide = kFirstSide;
    float mScale = 0;
    std::vector<Shelf> mShelves;
    /// By face, glyph and look.
    std::map<std::tuple<uint32_t, uint32_t, Look>, CachedGlyph> mGlyphs;
};

}  // namespace Engine
