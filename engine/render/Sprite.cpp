/*
 * Finds sprites by name and turns them into quads for drawing. A lookup tries an atlas first, then
 * a single picture, and last hands out an empty sprite that is filled in when its atlas arrives.
 * Drawing starts from a layout box, widens it by the overhang and maps it to the texture, as one
 * quad, as one for each tile, or as a nine-slice grid. Picture rows count down from the top while
 * boxes count up from the bottom, so the vertical axis is flipped on the way.
 */
#include "engine/render/Sprite.h"

#include <array>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/render/Atlas.h"
#include "engine/render/Texture.h"
#include "engine/scene/Revision.h"

namespace Engine {
namespace {

/// The four cuts of a nine-slice along one axis: where each lies, and at which fraction of the drawn area.
struct SliceCuts {
    // In the box's units, from the low side to the high side, overhang included.
    std::array<float, 4> place;
    std::array<float, 4> fraction;

    /// `border` and `overhang` hold the low side and the high side, in pixels.
    SliceCuts(float start, float length, Vec2 border, Vec2 overhang, float drawnPixels, float scale) {
        const float borders = (border.x + border.y) * scale;
        // Borders of 20 and 20 in a length of 30 bring a scale of 1 down to 0.75, so both inner
        // cuts meet at 15. The overhang shrinks by the same factor. A length of zero gives scale 0
        // and avoids the division.
        if (borders > length) scale *= length > 0 ? length / borders : 0;
        const float end = start + length;
        place = {start - overhang.x * scale, start + border.x * scale, end - border.y * scale,
                 end + overhang.y * scale};
        // With 100 drawn pixels, an overhang of 5 and a border of 20 on each side, the inner cuts
        // are at 0.25 and 0.75.
        fraction = {0, (overhang.x + border.x) / drawnPixels, 1 - (overhang.y + border.y) / drawnPixels, 1};
    }

    bool HasRoomAfter(size_t cut) const { return place[cut + 1] > place[cut]; }

    /// Where the point at that fraction of the drawn area lies, as the slices stretch it.
    float PlaceAt(float at) const {
        // Stops at 2 at the latest, since the last slice runs from cut 2 to cut 3.
        size_t cut = 0;
        while (cut < 2 && at > fraction[cut + 1]) ++cut;
        const float span = fraction[cut + 1] - fraction[cut];
        // Cuts at places 0, 20, 180, 200 and fractions 0, 0.2, 0.8, 1 put 0.5 at 20 + 0.3 / 0.6 *
        // 160 = 100. A slice without a span returns its own cut rather than dividing by zero.
        return span > 0 ? place[cut] + (at - fraction[cut]) / span * (place[cut + 1] - place[cut]) : place[cut];
    }
};

std::pair<SliceCuts, SliceCuts> CutsOf(const Sprite::Shape& shape, const Rect& box, float unitsPerPixel) {
    const Borders& slice = shape.slice;
    const Borders& overhang = shape.overhang;
    // Boxes count upwards, so the bottom is the low side of the second axis.
    return {SliceCuts(box.x, box.width, {slice.left, slice.right}, {overhang.left, overhang.right}, shape.rect.width,
                      unitsPerPixel),
            SliceCuts(box.y, box.height, {slice.bottom, slice.top}, {overhang.bottom, overhang.top}, shape.rect.height,
                      unitsPerPixel)};
}

std::string NoSuchSprite(std::string_view atlas, std::string_view sprite) {
    return fmt::format("The atlas '{}' has no sprite '{}'.", atlas, sprite);
}

}  // namespace

Sprite::Sprite(std::string name, std::shared_ptr<Texture> texture, const Shape& shape)
    : Asset(std::move(name)), mTexture(std::move(texture)), mShape(shape) {}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Vec2 pivot, float pixelsPerUnit) {
    // The size of the picture, not of the page, because the two differ when the picture is held in
    // tiles.
    const Shape shape{
        .rect = Rect::FromCorners({}, texture->PictureSize()), .pivot = pivot, .pixelsPerUnit = pixelsPerUnit};
    return std::make_shared<Sprite>(texture->Name(), texture, shape);
}

std::shared_ptr<Sprite> Sprite::Find(std::string_view name) {
    const auto isThere = [](const std::string& path) { return Assets::IsLoaded(path) || Files::Exists(path); };
    const size_t slash = name.find('/');
    // True for exactly one slash. "Texture/Loading" passes too, which is why a missing atlas is no
    // error yet and the picture is still tried.
    const bool namesAtlas = slash != std::string_view::npos && slash == name.rfind('/');
    const std::string atlasName(name.substr(0, slash));
    const std::string spriteName(name.substr(slash + 1));

    const bool hasAtlas = namesAtlas && isThere(Atlas::PathOf(atlasName));
    if (auto sprite = hasAtlas ? Atlas::Find(atlasName)->GetSprite(spriteName) : nullptr) return sprite;

    const std::string picture = fmt::format("{}{}{}", Assets::kResources, name, Texture::kExtension);
    if (isThere(picture)) {
        const auto create = [&] { return Create(Assets::Load<Texture>(picture)); };
        // The suffix gives the sprite a key of its own, apart from the path that its texture is
        // loaded by.
        return std::static_pointer_cast<Sprite>(Assets::Cached(picture + "#sprite", create));
    }
    if (hasAtlas) throw AssetError(NoSuchSprite(atlasName, spriteName));
    if (namesAtlas && Atlas::Requested().HasListeners()) return BindLate(atlasName, spriteName);
    throw AssetError(fmt::format("There is no sprite '{}'.", name));
}

std::shared_ptr<Sprite> Sprite::BindLate(const std::string& atlasName, const std::string& spriteName) {
    auto sprite = std::make_shared<Sprite>(spriteName, nullptr, Shape());
    // The request holds the sprite weakly, so one that everybody has dropped is not kept alive
    // until the atlas comes.
    Atlas::Requested().Emit(atlasName, [waiting = std::weak_ptr(sprite)](const std::shared_ptr<Atlas>& atlas) {
        const std::shared_ptr<Sprite> unbound = waiting.lock();
        if (!unbound || !atlas) return;
        // The real sprite is copied into the one handed out, so whoever already holds that pointer
        // gets the picture without looking it up again.
        if (const auto real = atlas->GetSprite(unbound->Name())) {
            *unbound = *real;
            Revision::TouchPicture();
        } else {
            Log::Error("{}", NoSuchSprite(atlas->Name(), unbound->Name()));
        }
    });
    return sprite;
}

Vec2 Sprite::Size() const {
    const Borders& overhang = mShape.overhang;
    return mShape.rect.Size() - Vec2(overhang.left + overhang.right, overhang.top + overhang.bottom);
}

Rect Sprite::DrawnRect(const Rect& box) const {
    const Borders& overhang = mShape.overhang;
    // Also keeps a sprite that is still unbound, whose size is zero, from the division below.
    if (overhang == Borders()) return box;
    // A drawn width of 120 with 10 of overhang on each side is 100 logically; in a box 200 wide
    // the scale is 2, and 20 is added on each side.
    const Vec2 scale = box.Size() / Size();
    return Rect::FromCorners(box.Min() - Vec2(overhang.left, overhang.bottom) * scale,
                             box.Max() + Vec2(overhang.right, overhang.top) * scale);
}

Vec2 Sprite::UvAt(Vec2 fraction) const {
    if (!mTexture) return {};
    return (mShape.rect.Min() + mShape.rect.Size() * Vec2(fraction.x, 1 - fraction.y)) / mTexture->Size();
}

void Sprite::AddQuad(Geometry& geometry, const Rect& box, Color32 color) const {
    if (!mTexture) return;
    if (!mTexture->Tiles().empty()) return AddTiles(geometry, box, color);
    geometry.AddQuad(DrawnRect(box), UvAt({0, 0}), UvAt({1, 1}), color);
}

// Each part of the drawn area keeps the texture coordinates it had in the whole picture, moved to its tile's place on
// the page; neighbouring tiles meet at the very same positions.
void Sprite::AddTiles(Geometry& geometry, const Rect& box, Color32 color) const {
    const Rect& rect = mShape.rect;
    const Rect drawn = DrawnRect(box);
    const Vec2 scale = drawn.Size() / rect.Size();
    const Vec2 page = mTexture->Size();
    for (const PictureTile& tile : mTexture->Tiles()) {
        // The sprite may cover only a part of a tile, or none of it.
        const Rect part = tile.place.Intersection(rect);
        if (!(part.width > 0 && part.height > 0)) continue;
        // The picture counts down from its top, the drawn area up from its bottom.
        const Vec2 low(drawn.x + (part.x - rect.x) * scale.x, drawn.y + (rect.Max().y - part.Max().y) * scale.y);
        const Vec2 high(drawn.x + (part.Max().x - rect.x) * scale.x, drawn.y + (rect.Max().y - part.y) * scale.y);
        // A part starting 30 into its tile starts 30 into the tile's place on the page as well.
        const Vec2 onPage = tile.onPage + part.Min() - tile.place.Min();
        // The low corner takes the part's bottom row, which is the larger y on the page.
        geometry.AddQuad(Rect::FromCorners(low, high), (onPage + Vec2(0, part.height)) / page,
                         (onPage + Vec2(part.width, 0)) / page, color);
    }
}

Rect Sprite::SolidPart(const Rect& box, bool sliced, float unitsPerPixel) const {
    if (!mShape.solid || !mTexture || !mTexture->Tiles().empty()) return {};
    const Borders& solid = *mShape.solid;
    const Rect& rect = mShape.rect;
    const Vec2 low(solid.left / rect.width, solid.bottom / rect.height);
    const Vec2 high(1 - solid.right / rect.width, 1 - solid.top / rect.height);
    // Insets that meet or cross leave no opaque area.
    if (!(low.x < high.x && low.y < high.y)) return {};
    if (!sliced || !IsSliced()) {
        const Rect drawn = DrawnRect(box);
        return Rect::FromCorners(drawn.Min() + low * drawn.Size(), drawn.Min() + high * drawn.Size());
    }
    // The same cuts as in AddSliced; a plain stretch would misplace the opaque area wherever
    // borders and middle are scaled differently.
    const auto [across, up] = CutsOf(mShape, box, unitsPerPixel);
    return Rect::FromCorners({across.PlaceAt(low.x), up.PlaceAt(low.y)}, {across.PlaceAt(high.x), up.PlaceAt(high.y)});
}

void Sprite::AddSliced(Geometry& geometry, const Rect& box, Color32 color, float unitsPerPixel) const {
    // An unbound sprite has no slice either, so it ends in AddQuad, which adds nothing without a
    // texture.
    if (!IsSliced()) return AddQuad(geometry, box, color);
    const auto [across, up] = CutsOf(mShape, box, unitsPerPixel);
    // The geometry may already hold other vertices, so the indices start from here.
    const auto first = static_cast<uint32_t>(geometry.vertices.size());
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            geometry.vertices.push_back(
                {{across.place[x], up.place[y], 0}, color, UvAt({across.fraction[x], up.fraction[y]})});
        }
    }
    for (uint32_t y = 0; y < 3; ++y) {
        for (uint32_t x = 0; x < 3; ++x) {
            // Skips slices without area, such as the middle when the borders fill the box. All 16
            // vertices are there regardless, so the index arithmetic holds.
            if (!across.HasRoomAfter(x) || !up.HasRoomAfter(y)) continue;
            // Rows are four vertices apart: x 2 and y 1 give first + 6, and the quad uses 6, 10,
            // 11 and 7 from there.
            const uint32_t corner = first + y * 4 + x;
            geometry.indices.insert(geometry.indices.end(),
                                    {corner, corner + 4, corner + 5, corner + 5, corner + 1, corner});
        }
    }
}

void Sprite::Prefetch() {
    if (mTexture) mTexture->Prefetch();
}

bool Sprite::IsReady() const {
    // Without a texture there is nothing to decode, so a sprite whose atlas has not come counts as
    // ready and Wait returns at once.
    return !mTexture || mTexture->IsReady();
}

void Sprite::Wait() {
    if (mTexture) mTexture->Wait();
}

}  // namespace Engine
