#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/bake/art/Image.h"

namespace Bake {

/// The bytes of a PNG file with straight alpha, or without alpha when the image is opaque. Clear pixels next to
/// visible ones take on their colour, so that bilinear sampling draws no dark rim.
/// To save space, colour and alpha may each be off by one level as seen; clear and opaque pixels stay just that.
std::string EncodePng(const Image& image);

/// Straight colour as a decoder gives it: red, green, blue and alpha bytes, top row first.
struct StraightImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    /// A clear image of that size.
    static StraightImage Clear(int width, int height);
    bool IsOpaque() const;
    /// Its four bytes, and those of the pixels right of it on its row.
    std::uint8_t* At(int x, int y) { return rgba.data() + (static_cast<std::ptrdiff_t>(y) * width + x) * 4; }
    const std::uint8_t* At(int x, int y) const {
        return rgba.data() + (static_cast<std::ptrdiff_t>(y) * width + x) * 4;
    }
};

/// What a decoder makes of EncodePng's bytes for the image.
StraightImage LookOfPng(const Image& image);
/// Without straying: a decoder gives back every byte.
std::string EncodeExactPng(const StraightImage& image);

}  // namespace Bake
