#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Geometry.h"

namespace Engine {

/// Whole pixels of a bitmap or texture, counted from its top left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    int64_t PixelCount() const { return int64_t{width} * height; }
    bool operator==(const PixelRect&) const = default;
};

enum class PixelFormat {
    Rgba,
    /// One byte of coverage, drawn as white.
    Alpha,
};

/// Pixels in memory, top row first and without gaps. Safe to use on any thread.
struct Bitmap {
    /// Of the packaged art.
    static constexpr int kMaxSide = 8192;
    /// Of a picture that comes from outside the package, as a head from the web: more than any screen of the game
    /// shows of one.
    static constexpr int kMaxOutsideSide = 2048;

    int width = 0;
    int height = 0;
    PixelFormat format = PixelFormat::Rgba;
    std::vector<uint8_t> bytes;

    Bitmap() = default;
    /// Transparent.
    Bitmap(int width, int height, PixelFormat format = PixelFormat::Rgba);

    /// From a PNG or JPEG file's content. Throws an AssetError when it is damaged, or when its header gives a side
    /// longer than `maxSide`, before room is made for its pixels.
    static Bitmap Decode(std::string_view encoded, int maxSide = kMaxSide);
    static Bitmap DecodeFile(const std::filesystem::path& file);
    /// Hands over a PNG file's rows a band at a time, each decoded after the one before it has been taken, so that
    /// the whole picture is never in memory at once: the same pixels as Decode gives. Only a plain file of 8-bit RGB or
    /// RGBA is read so; for any other it hands over nothing and gives false. Throws an AssetError when it is damaged.
    static bool DecodePngInBands(std::string_view encoded, int rowsInBand,
                                 const std::function<void(int top, Bitmap band)>& take);
    /// An opaque picture is written without an alpha channel.
    std::string EncodePng() const;

    int BytesPerPixel() const { return format == PixelFormat::Rgba ? 4 : 1; }
    uint8_t* Row(int y) { return bytes.data() + static_cast<size_t>(y) * width * BytesPerPixel(); }
    const uint8_t* Row(int y) const { return bytes.data() + static_cast<size_t>(y) * width * BytesPerPixel(); }
    Color32 At(int x, int y) const;
    void Set(int x, int y, Color32 color);
    /// What lies outside this bitmap is transparent.
    Bitmap Crop(const PixelRect& area) const;
    void Premultiply();
    void Unpremultiply();
    /// Every pixel is wholly opaque.
    bool IsOpaque() const;
};

}  // namespace Engine
