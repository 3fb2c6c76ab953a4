#include "tools/bake/art/TiledPicture.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "tools/bake/art/Drawing.h"

namespace Bake {
namespace {

/// Around each tile on the page: as far as bilinear filtering reaches past its edge, at either density.
constexpr int kRing = 1;
constexpr int kCell = TiledPicture::kTileSide + 2 * kRing;
/// A smaller picture would save too little to be worth its quads.
constexpr int kLeastPixels = 256 * 256;
/// A picture is cut only when its page holds at most this share of its pixels.
constexpr double kMostPageShare = 2.0 / 3;

/// Whether any pixel of the rectangle, as far as it lies in the image, lets something show.
bool ShowsIn(const Image& image, int left, int top, int right, int bottom) {
    for (int y = std::max(top, 0); y < std::min(bottom, image.Height()); ++y) {
        for (int x = std::max(left, 0); x < std::min(right, image.Width()); ++x) {
            if (image.At(x, y).alpha != 0) return true;
        }
    }
    return false;
}

}  // namespace

TiledPicture::TiledPicture(int width, int height, std::vector<Tile> tiles)
    : mWidth(width), mHeight(height), mTiles(std::move(tiles)) {
    const auto count = static_cast<int>(mTiles.size());
    const auto columns = static_cast<int>(std::ceil(std::sqrt(count)));
    mPageWidth = columns * kCell;
    mPageHeight = (count + columns - 1) / columns * kCell;
    for (int index = 0; index < count; ++index) {
        mTiles[index].pageX = index % columns * kCell + kRing;
        mTiles[index].pageY = index / columns * kCell + kRing;
    }
}

std::optional<TiledPicture> TiledPicture::Cut(const Image& image) {
    constexpr int kDensity = Drawing::kDensity;
    const int width = image.Width() / kDensity;
    const int height = image.Height() / kDensity;
    if (width * height < kLeastPixels) return std::nullopt;

    std::vector<Tile> tiles;
    for (int y = 0; y < height; y += kTileSide) {
        for (int x = 0; x < width; x += kTileSide) {
            const Tile tile{x, y, std::min(kTileSide, width - x), std::min(kTileSide, height - y)};
            // A clear tile beside one that shows still takes on a little of its colour, where filtering reaches over.
            if (ShowsIn(image, (x - kRing) * kDensity, (y - kRing) * kDensity, (x + tile.width + kRing) * kDensity,
                        (y + tile.height + kRing) * kDensity)) {
                tiles.push_back(tile);
            }
        }
    }
    if (tiles.empty()) return std::nullopt;
    TiledPicture picture(width, height, std::move(tiles));
    const double share = double(picture.mPageWidth) * picture.mPageHeight / (double(width) * height);
    if (share > kMostPageShare) return std::nullopt;
    return picture;
}

std::string TiledPicture::Describe() const {
    nlohmann::ordered_json description;
    description["size"] = {mWidth, mHeight};
    description["page"] = {mPageWidth, mPageHeight};
    auto& tiles = description["tiles"] = nlohmann::ordered_json::array();
    for (const Tile& tile : mTiles) tiles.push_back({tile.x, tile.y, tile.width, tile.height, tile.pageX, tile.pageY});
    return description.dump() + '\n';
}

StraightImage TiledPicture::CutPage(const StraightImage& whole, int density) const {
    StraightImage page = StraightImage::Clear(mPageWidth * density, mPageHeight * density);
    const int ring = kRing * density;
    for (const Tile& tile : mTiles) {
        // Past the picture's edge, its edge pixels repeat, as they do when the whole picture is drawn.
        for (int y = -ring; y < tile.height * density + ring; ++y) {
            const int fromY = std::clamp(tile.y * density + y, 0, whole.height - 1);
            for (int x = -ring; x < tile.width * density + ring; ++x) {
                const int fromX = std::clamp(tile.x * density + x, 0, whole.width - 1);
                std::copy_n(whole.At(fromX, fromY), 4, page.At(tile.pageX * density + x, tile.pageY * density + y));
            }
        }
    }
    return page;
}

}  // namespace Bake
