/*
 * Inspects, shrinks and pastes premultiplied pixels without bounds checks, so callers must pass
 * positions that fit.
 */
#include "tools/bake/art/Image.h"

#include <algorithm>

namespace Bake {

bool Image::IsOpaque() const {
    return std::ranges::all_of(mPixels, [](Pixel pixel) { return pixel.alpha == 255; });
}

Image Image::Halved() const {
    // An odd last row or column is dropped: 5 pixels become 2.
    Image half(mWidth / 2, mHeight / 2);
    for (int y = 0; y < half.mHeight; ++y) {
        for (int x = 0; x < half.mWidth; ++x) {
            const auto mean = [&](std::uint8_t Pixel::*channel) {
                const int upper = At(2 * x, 2 * y).*channel + At(2 * x + 1, 2 * y).*channel;
                const int lower = At(2 * x, 2 * y + 1).*channel + At(2 * x + 1, 2 * y + 1).*channel;
                // Adding 2 rounds to nearest: a sum of 6 gives 2, not 1. Premultiplied colour
                // needs no weighting by alpha.
                return static_cast<std::uint8_t>((upper + lower + 2) / 4);
            };
            half.At(x, y) = {mean(&Pixel::blue), mean(&Pixel::green), mean(&Pixel::red), mean(&Pixel::alpha)};
        }
    }
    return half;
}

// The target needs room for the margin: a sprite 2 wide at left 5 with margin 1 writes columns 4
// to 7.
void Image::PasteExtruded(const Image& sprite, int left, int top, int margin) {
    for (int y = -margin; y < sprite.mHeight + margin; ++y) {
        for (int x = -margin; x < sprite.mWidth + margin; ++x) {
            At(left + x, top + y) =
                sprite.At(std::clamp(x, 0, sprite.mWidth - 1), std::clamp(y, 0, sprite.mHeight - 1));
        }
    }
}

}  // namespace Bake
