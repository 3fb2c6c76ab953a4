#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/bake/art/Image.h"
#include "tools/bake/art/Png.h"

namespace Bake {

/// A large picture that is mostly clear, kept as only the tiles of it that show, side by side on a smaller page.
/// Each tile has a ring of the pixels that lay around it, so that filtering at its edges samples just what it
/// sampled in the whole picture, however it is stretched. Sizes are in canvas pixels.
class TiledPicture {
public:
    static constexpr std::string_view kExtension = ".tiles";
    /// The side of a tile. Smaller tiles leave out more of the clear pixels, but each is a quad more to draw.
    static constexpr int kTileSide = 32;

    /// None for a picture that is better baked whole: a small one, or one that shows in most of its tiles. `image`
    /// is at Drawing::kDensity.
    static std::optional<TiledPicture> Cut(const Image& image);

    /// The text of the .tiles file beside the page.
    std::string Describe() const;
    /// `whole` is the look of the whole picture at `density`, as a decoder gives it, so that the page, stored
    /// exactly, shows each pixel as the whole picture's file would.
    StraightImage CutPage(const StraightImage& whole, int density) const;

private:
    struct Tile {
        /// Of its top left corner in the picture.
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        /// Of its top left corner on the page.
        int pageX = 0;
        int pageY = 0;
    };

    TiledPicture(int width, int height, std::vector<Tile> tiles);

    int mWidth;
    int mHeight;
    int mPageWidth = 0;
    int mPageHeight = 0;
    std::vector<Tile> mTiles;
};

}  // namespace Bake
