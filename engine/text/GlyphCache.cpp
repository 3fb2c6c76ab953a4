/*
 * Rasterises glyphs on demand into one shared texture page and remembers where each lies. Page()
 * must come before Find(), as it creates the page and replaces it when the display scale changes.
 * Find() gets space from Reserve(), which packs images in shelves. When it returns null,
 * MakeRoom() starts an empty page, after which earlier positions and pointers from Find() no
 * longer hold.
 */
#include "engine/text/GlyphCache.h"

#include <algorithm>
#include <utility>

#include "engine/core/PerRun.h"
#include "engine/render/Rendering.h"
#include "engine/render/Texture.h"
#include "engine/text/FontFace.h"

namespace Engine {

GlyphCache& GlyphCache::Current() {
    return PerRun<GlyphCache>();
}

const std::shared_ptr<Texture>& GlyphCache::Page() {
    const float scale = Rendering::CanvasPixelScale();
    if (std::exchange(mScale, scale) != scale || !mPage) StartPage();
    return mPage;
}

const CachedGlyph* GlyphCache::Find(const Glyph& glyph, const Look& look) {
    const std::tuple key(glyph.face->Id(), glyph.index, look);
    if (const auto known = mGlyphs.find(key); known != mGlyphs.end()) return &known->second;

    GlyphImage image = glyph.face->Rasterize(glyph.index, look.size, look.shift);
    // Stores an empty entry, so a blank is not rasterised again.
    if (image.coverage.bytes.empty()) return &mGlyphs[key];
    // The outline enlarges the image, so it has to be made before the space is reserved.
    if (look.outlineRadius > 0) image = image.Dilated(look.outlineRadius);
    const std::optional<PixelRect> area = Reserve(image.coverage.width, image.coverage.height);
    if (!area) return nullptr;
    mPage->Update(*area, image.coverage.bytes.data(), image.coverage.width);

    const Vec2 size(area->width, area->height);
    const Vec2 topLeft(area->x, area->y);
    // The box has y up and the page has y down. A 10 by 12 image with corner (1, 9) gets a box
    // from (1, -3) to (11, 9); placed at (20, 16), its lower left is page pixel (20, 28).
    return &(
        mGlyphs[key] = {Rect::FromCorners(Vec2(image.corner) - Vec2(0, size.y), Vec2(image.corner) + Vec2(size.x, 0)),
                        (topLeft + Vec2(0, size.y)) / mPage->Size(), (topLeft + Vec2(size.x, 0)) / mPage->Size()});
}

void GlyphCache::MakeRoom() {
    // The side goes from 1024 to 2048 to 4096 and stays there; the page is then only emptied.
    mSide = std::min(mSide * 2, kLargestSide);
    StartPage();
}

void GlyphCache::StartPage() {
    mPreviousPage = std::exchange(mPage, Texture::MakeBlank("Glyphs", mSide, mSide, PixelFormat::Alpha));
    mShelves.clear();
    mGlyphs.clear();
}

std::optional<PixelRect> GlyphCache::Reserve(int width, int height) {
    constexpr int kHeightStep = 8;
    // Rounds up to a multiple of 8, so heights 9 to 16 share shelves of 16.
    const int shelfHeight = (height + kHeightStep - 1) / kHeightStep * kHeightStep;
    auto shelf = std::ranges::find_if(
        mShelves, [&](const Shelf& each) { return each.height == shelfHeight && each.used + width <= mSide; });
    if (shelf == mShelves.end()) {
        const int y = mShelves.empty() ? 0 : mShelves.back().y + mShelves.back().height;
        if (y + shelfHeight > mSide || width > mSide) return std::nullopt;
        // Goes in at the end, which keeps the last shelf the lowest, as the computation of y
        // needs.
        shelf = mShelves.insert(shelf, {y, shelfHeight});
    }
    return PixelRect{std::exchange(shelf->used, shelf->used + width), shelf->y, width, height};
}

}  // namespace Engine
