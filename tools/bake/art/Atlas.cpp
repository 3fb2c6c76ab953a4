#include "tools/bake/art/Atlas.h"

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

}  // namespace

Path Atlas::BaseName(const std::string& name) {
    const std::string module = name.substr(0, name.find('_'));
    return Path("UI") / (module.empty() ? name : module) / "Atlas" / name;
}

Atlas::Atlas(Path folder, std::vector<Drawing> sprites) : mFolder(std::move(folder)), mSprites(std::move(sprites)) {
    RejectRepeatedNames();
    mLayout = PackTightly();
}

Fingerprint Atlas::Inputs() const {
    Fingerprint inputs;
    for (const Drawing& sprite : mSprites) inputs.Add(sprite.Inputs());
    return inputs;
}

std::string Atlas::Describe() const {
    nlohmann::ordered_json atlas;
    atlas["size"] = {mLayout.width, mLayout.height};
    for (size_t index = 0; index < mSprites.size(); ++index) {
        const Drawing& sprite = mSprites[index];
        const Position position = mLayout.positions[index];
        auto& entry = atlas["sprites"][sprite.Name()];
        entry["rect"] = {position.x, position.y, sprite.Width(), sprite.Height()};
        if (sprite.Overhang() != Insets()) entry["overhang"] = sprite.Overhang().ToArray();
        if (sprite.Slice() != Insets()) entry["slice"] = sprite.Slice().ToArray();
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

void Atlas::RejectRepeatedNames() const {
    std::map<std::string, Path> files;
    for (const Drawing& sprite : mSprites) {
        const auto [first, isNew] = files.emplace(sprite.Name(), sprite.File());
        if (isNew) continue;
        throw SourceError(sprite.File(),
                          fmt::format("sprite '{}' is already made by {}", sprite.Name(), first->second.string()));
    }
}

std::optional<Atlas::Layout> Atlas::Pack(int maxWidth) const {
    std::vector<stbrp_rect> cells(mSprites.size());
    for (size_t index = 0; index < cells.size(); ++index) {
        cells[index].w = mSprites[index].Width() + 2 * kMargin;
        cells[index].h = mSprites[index].Height() + 2 * kMargin;
    }
    std::vector<stbrp_node> nodes(static_cast<size_t>(maxWidth));
    stbrp_context packer;
    stbrp_init_target(&packer, maxWidth, kLargestPage, nodes.data(), maxWidth);
    if (!stbrp_pack_rects(&packer, cells.data(), static_cast<int>(cells.size()))) return std::nullopt;

    Layout layout;
    for (const stbrp_rect& cell : cells) {
        layout.positions.push_back({cell.x + kMargin, cell.y + kMargin});
        layout.width = std::max(layout.width, cell.x + cell.w);
        layout.height = std::max(layout.height, cell.y + cell.h);
    }
    return layout;
}

Atlas::Layout Atlas::PackTightly() const {
    std::optional<Layout> best;
    for (int width = kWidthStep; width <= kLargestPage; width += kWidthStep) {
        std::optional<Layout> layout = Pack(width);
        if (layout && (!best || layout->width * layout->height < best->width * best->height)) best = std::move(layout);
    }
    if (!best) throw SourceError(mFolder, fmt::format("the sprites do not fit on a page of {0}x{0}", kLargestPage));
    return *best;
}

}  // namespace Bake
