#pragma once

#include <cstdint>
#include <vector>

namespace Bake {

/// The channels are in the order of cairo's ARGB32 on a little-endian machine, so cairo can draw straight into them.
struct Pixel {
    std::uint8_t blue = 0;
    std::uint8_t green = 0;
    std::uint8_t red = 0;
    std::uint8_t alpha = 0;
};

/// Pixels with premultiplied alpha, the top row first.
class Image {
public:
    Image(int width, int height)
        : mWidth(width), mHeight(height), mPixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {}

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    Pixel& At(int x, int y) { return mPixels[Index(x, y)]; }
    const Pixel& At(int x, int y) const { return mPixels[Index(x, y)]; }
    char* Bytes() { return reinterpret_cast<char*>(mPixels.data()); }
    std::size_t ByteCount() const { return mPixels.size() * sizeof(Pixel); }
    bool IsOpaque() const;

    /// Half as wide and half as high; each pixel is the mean of four.
    Image Halved() const;

    /// Copies `sprite` to (left, top) and repeats its edge pixels `margin` times outwards.
    void PasteExtruded(const Image& sprite, int left, int top, int margin);

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(std::ptrdiff_t{y} * mWidth + x); }

    int mWidth;
    int mHeight;
    std::vector<Pixel> mPixels;
};

}  // namespace Bake
