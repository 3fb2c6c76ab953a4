/*
 * Packs sprites into rectangles with a margin around each, and composes, cuts and describes the
 * resulting pages. The constructor settles the layouts once and the other methods only read them,
 * so the pixels and the described positions agree. There is one layout of all sprites together
 * and, when any sprite names a page, a further layout for each page. ComposePage paints the common
 * layout, and CutPage moves cells from its finished look into a page's own layout. Layouts are in
 * canvas pixels and are multiplied by the density when pixels are touched.
 */
#include "tools/bake/art/Atlas.h"

#include <algorithm>
#include <numeric>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <stb/stb_rect_pack.h>

#include "tools/bake/core/SourceError.h"

namespace Bake {
namespace {

constexpr int kLargestPage = 2048;
constexpr int kWidthStep = 32;
/// Around every sprite, filled with its edge pixels.
constexpr int kMargin = 2;

bool IsOpaqueRun(const Image& image, int left, int top, int right, int bottom) {
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            if (image.At(x, y).alpha != 255) return false;
        }
    }
    return true;
}

/// The insets from the edges of the drawn area, in canvas pixels, of an opaque rectangle inside it: grown from the
/// middle of the slice, or of the whole, while each row and column it takes is opaque. It keeps a canvas pixel off
/// every side, so that smoothing at either density samples only opaque pixels inside it.
std::optional<Insets> SolidInsets(const Drawing& sprite, const Image& image) {
    constexpr int kDensity = Drawing::kDensity;
    const Insets slice = sprite.Slice();
    const Insets overhang = sprite.Overhang();
    int left = (overhang.left + slice.left) * kDensity;
    int top = (overhang.top + slice.top) * kDensity;
    int right = image.Width() - (overhang.right + slice.right) * kDensity;
    int bottom = image.Height() - (overhang.bottom + slice.bottom) * kDensity;
    // Without slice insets the area above is everything inside the overhang, where a single
    // transparent pixel would rule the sprite out; one middle pixel is an easier start.
    if (slice == Insets()) {
        left = image.Width() / 2;
        top = image.Height() / 2;
        right = left + 1;
        bottom = top + 1;
    }
    if (right <= left || bottom <= top || !IsOpaqueRun(image, left, top, right, bottom)) return std::nullopt;
    // Each pass tries to move all four edges out by one pixel and tests only the new strip, since
    // the rectangle inside is already known to be opaque. The loop ends after a pass in which no
    // edge moved.
    for (bool grew = true; grew;) {
        grew = false;
        if (left > 0 && IsOpaqueRun(image, left - 1, top, left, bottom)) grew = (--left, true);
        if (top > 0 && IsOpaqueRun(image, left, top - 1, right, top)) grew = (--top, true);
        if (right < image.Width() && IsOpaqueRun(image, right, top, right + 1, bottom)) grew = (++right, true);
        if (bottom < image.Height() && IsOpaqueRun(image, left, bottom, right, bottom + 1)) grew = (++bottom, true);
    }
    // Rounds each inset up to whole canvas pixels and adds the one that is kept off. With kDensity
    // 2, a left of 5 gives (5 + 1) / 2 + 1 = 4.
    const Insets insets{(left + kDensity - 1) / kDensity + 1, (top + kDensity - 1) / kDensity + 1,
                        (image.Width() - right + kDensity - 1) / kDensity + 1,
                        (image.Height() - bottom + kDensity - 1) / kDensity + 1};
    const bool isLeft = sprite.Width() > insets.left + insets.right && sprite.Height() > insets.top + insets.bottom;
    return isLeft ? std::optional(insets) : std::nullopt;
}

}  // namespace

Path Atlas::BaseName(const std::string& name) {
    // The part before the first underscore is the folder: `Shop_Icons` goes to
    // UI/Shop/Atlas/Shop_Icons. A name without an underscore, or with one in front, serves as its
    // own folder.
    const std::string module = name.substr(0, name.find('_'));
    return Path("UI") / (module.empty() ? name : module) / "Atlas" / name;
}

Path Atlas::PageBaseName(const std::string& name, const std::string& page) {
    Path baseName = BaseName(name);
    return page.empty() ? baseName : baseName += "-" + page;
}

Atlas::Atlas(Path folder, std::vector<Drawing> sprites) : mFolder(std::move(folder)), mSprites(std::move(sprites)) {
    RejectRepeatedNames();
    std::vector<size_t> all(mSprites.size());
    std::iota(all.begin(), all.end(), 0);
    // Packed even for an atlas on pages, because the pages are cut from this layout; the sprites
    // must therefore fit together on one page of the largest size.
    mLayout = PackTightly(all);
    // Leaving mPages empty is what marks an atlas as being on a single page.
    if (std::ranges::none_of(mSprites, [](const Drawing& sprite) { return !sprite.Page().empty(); })) return;
    for (const size_t index : all) mPages[mSprites[index].Page()].sprites.push_back(index);
    for (auto& [name, page] : mPages) page.layout = PackTightly(page.sprites);
}

Fingerprint Atlas::Inputs() const {
    // One fingerprint serves the whole atlas, since a sprite that changes size can move the
    // others.
    Fingerprint inputs;
    for (const Drawing& sprite : mSprites) inputs.Add(sprite.Inputs());
    return inputs;
}

std::vector<std::string> Atlas::Pages() const {
    std::vector<std::string> names;
    for (const auto& [name, page] : mPages) names.push_back(name);
    return IsOnPages() ? names : std::vector<std::string>{""};
}

std::string Atlas::Describe(const std::function<Image(const Drawing&)>& imageOf) const {
    nlohmann::ordered_json atlas;
    const auto describe = [&](const std::string& pageName, const Layout& layout, const auto& sprites) {
        const nlohmann::ordered_json size = {layout.width, layout.height};
        (pageName.empty() ? atlas["size"] : atlas["pages"][pageName]) = size;
        for (size_t place = 0; place < sprites.size(); ++place) {
            const Drawing& sprite = sprites[place];
            const Position position = layout.positions[place];
            auto& entry = atlas["sprites"][sprite.Name()];
            entry["rect"] = {position.x, position.y, sprite.Width(), sprite.Height()};
            if (sprite.Overhang() != Insets()) entry["overhang"] = sprite.Overhang().ToArray();
            if (sprite.Slice() != Insets()) entry["slice"] = sprite.Slice().ToArray();
            if (const auto solid = SolidInsets(sprite, imageOf(sprite))) entry["solid"] = solid->ToArray();
            if (!pageName.empty()) entry["page"] = pageName;
        }
    };
    if (!IsOnPages()) describe("", mLayout, mSprites);
    for (const auto& [name, page] : mPages) {
        // Copied in the page's order, so that `place` matches each sprite to its position.
        std::vector<Drawing> sprites;
        for (const size_t index : page.sprites) sprites.push_back(mSprites[index]);
        describe(name, page.layout, sprites);
    }
    return atlas.dump() + '\n';
}

Image Atlas::ComposePage(int density, const std::function<Image(const Drawing&)>& imageOf) const {
    Image page(mLayout.width * density, mLayout.height * density);
    for (size_t index = 0; index < mSprites.size(); ++index) {
        const Position position = mLayout.positions[index];
        page.PasteExtruded(imageOf(mSprites[index]), position.x * density, position.y * density, kMargin * density);
    }
    return page;
}

StraightImage Atlas::CutPage(const std::string& name, const StraightImage& whole, int density) const {
    const Page& page = mPages.at(name);
    StraightImage cut = StraightImage::Clear(page.layout.width * density, page.layout.height * density);
    const int margin = kMargin * density;
    for (size_t place = 0; place < page.sprites.size(); ++place) {
        const size_t index = page.sprites[place];
        const Position from = mLayout.positions[index];
        const Position to = page.layout.positions[place];
        // Takes the margin along on both sides: a sprite 10 wide at density 2 has margin 4 and
        // copies 10 * 2 + 8 = 28 pixels, or 112 values, per row. Positions are at least kMargin
        // from the page's edge, so the subtractions stay inside.
        const int width = mSprites[index].Width() * density + 2 * margin;
        for (int row = 0; row < mSprites[index].Height() * density + 2 * margin; ++row) {
            std::copy_n(whole.At(from.x * density - margin, from.y * density - margin + row), width * 4,
                        cut.At(to.x * density - margin, to.y * density - margin + row));
        }
    }
    return cut;
}

void Atlas::RejectRepeatedNames() const {
    std::map<std::string, Path> files;
    for (const Drawing& sprite : mSprites) {
        // The name is the key in the .atlas file and names the cached pixels, so two sprites of
        // one name would overwrite each other.
        const auto [first, isNew] = files.emplace(sprite.Name(), sprite.File());
        if (isNew) continue;
        throw SourceError(sprite.File(),
                          fmt::format("sprite '{}' is already made by {}", sprite.Name(), first->second.string()));
    }
}

std::optional<Atlas::Layout> Atlas::Pack(const std::vector<size_t>& sprites, int maxWidth) const {
    std::vector<stbrp_rect> cells(sprites.size());
    for (size_t place = 0; place < cells.size(); ++place) {
        cells[place].w = mSprites[sprites[place]].Width() + 2 * kMargin;
        cells[place].h = mSprites[sprites[place]].Height() + 2 * kMargin;
    }
    // With as many nodes as the page is wide, the packer works to the single pixel instead of
    // rounding widths up.
    std::vector<stbrp_node> nodes(static_cast<size_t>(maxWidth));
    stbrp_context packer;
    stbrp_init_target(&packer, maxWidth, kLargestPage, nodes.data(), maxWidth);
    if (!stbrp_pack_rects(&packer, cells.data(), static_cast<int>(cells.size()))) return std::nullopt;

    Layout layout;
    for (const stbrp_rect& cell : cells) {
        // The packer keeps the cells in the order given, so positions line up with `sprites`. A
        // position is the sprite's own corner, while the layout's size counts the margins: a cell
        // at 0, 0 places its sprite at 2, 2.
        layout.positions.push_back({cell.x + kMargin, cell.y + kMargin});
        layout.width = std::max(layout.width, cell.x + cell.w);
        layout.height = std::max(layout.height, cell.y + cell.h);
    }
    return layout;
}

Atlas::Layout Atlas::PackTightly(const std::vector<size_t>& sprites) const {
    std::optional<Layout> best;
    for (int width = kWidthStep; width <= kLargestPage; width += kWidthStep) {
        std::optional<Layout> layout = Pack(sprites, width);
        // Compares the area really covered, not the width tried; on a tie the narrower try stays,
        // as it came first.
        if (layout && (!best || layout->width * layout->height < best->width * best->height)) best = std::move(layout);
    }
    if (!best) throw SourceError(mFolder, fmt::format("the sprites do not fit on a page of {0}x{0}", kLargestPage));
    return *best;
}

}  // namespace Bake
