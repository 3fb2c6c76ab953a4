#include "tools/bake/art/Png.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include <libdeflate.h>

namespace Bake {
namespace {

using Row = std::vector<std::uint8_t>;

constexpr int kCompressionLevel = 6;
constexpr char kBitDepth = 8;
constexpr char kColourTypeRgb = 2;
constexpr char kColourTypeRgba = 6;

enum class Filter : char { Left = 1, Above = 2, Paeth = 4 };

Pixel Straighten(int blue, int green, int red, int alpha) {
    const auto divide = [alpha](int channel) {
        return static_cast<std::uint8_t>(std::min(255, (channel * 255 + alpha / 2) / alpha));
    };
    return {divide(blue), divide(green), divide(red), 0};
}

Pixel ColourOfNeighbours(const Image& image, int x, int y) {
    int blue = 0, green = 0, red = 0, alpha = 0;
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, image.Height() - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, image.Width() - 1); ++column) {
            const Pixel pixel = image.At(column, row);
            blue += pixel.blue;
            green += pixel.green;
            red += pixel.red;
            alpha += pixel.alpha;
        }
    }
    return alpha == 0 ? Pixel() : Straighten(blue, green, red, alpha);
}

Pixel StraightColour(const Image& image, int x, int y) {
    const Pixel pixel = image.At(x, y);
    if (pixel.alpha == 255) return pixel;
    if (pixel.alpha == 0) return ColourOfNeighbours(image, x, y);
    return Straighten(pixel.blue, pixel.green, pixel.red, pixel.alpha);
}

/// The row starts with one pixel of zeros, which stands for what lies left of the picture.
void ReadRow(const Image& image, int y, size_t channels, Row& row) {
    std::uint8_t* out = row.data() + channels;
    for (int x = 0; x < image.Width(); ++x, out += channels) {
        const Pixel colour = StraightColour(image, x, y);
        out[0] = colour.red;
        out[1] = colour.green;
        out[2] = colour.blue;
        if (channels == 4) out[3] = image.At(x, y).alpha;
    }
}

int PredictPaeth(int left, int above, int corner) {
    const int toLeft = std::abs(above - corner);
    const int toAbove = std::abs(left - corner);
    const int toCorner = std::abs(left + above - 2 * corner);
    const int other = toAbove <= toCorner ? above : corner;
    return toLeft <= std::min(toAbove, toCorner) ? left : other;
}

/// Tries the filters on one row and appends the one that leaves the smallest differences.
void AppendFiltered(const Row& row, const Row& above, size_t channels, std::string& out) {
    std::string best, candidate;
    long bestCost = -1;
    const auto consider = [&](Filter filter, auto predict) {
        candidate.resize(1 + row.size() - channels);
        char* next = candidate.data();
        *next++ = static_cast<char>(filter);
        long cost = 0;
        const std::uint8_t *current = row.data(), *upper = above.data();
        for (size_t i = channels, end = row.size(); i < end; ++i) {
            const int predicted = predict(current[i - channels], upper[i], upper[i - channels]);
            const auto difference = static_cast<std::int8_t>(current[i] - predicted);
            *next++ = static_cast<char>(difference);
            cost += std::abs(difference);
        }
        if (bestCost >= 0 && cost >= bestCost) return;
        bestCost = cost;
        best.swap(candidate);
    };
    consider(Filter::Left, [](int left, int, int) { return left; });
    consider(Filter::Above, [](int, int upper, int) { return upper; });
    consider(Filter::Paeth, [](int left, int upper, int corner) { return PredictPaeth(left, upper, corner); });
    out += best;
}

std::string FilteredRows(const Image& image, size_t channels) {
    Row row(static_cast<size_t>(image.Width() + 1) * channels);
    Row above = row;
    std::string filtered;
    for (int y = 0; y < image.Height(); ++y) {
        ReadRow(image, y, channels, row);
        AppendFiltered(row, above, channels, filtered);
        row.swap(above);
    }
    return filtered;
}

std::string Compress(const std::string& bytes) {
    const std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor(
        libdeflate_alloc_compressor(kCompressionLevel), libdeflate_free_compressor);
    std::string packed(libdeflate_zlib_compress_bound(compressor.get(), bytes.size()), '\0');
    packed.resize(libdeflate_zlib_compress(compressor.get(), bytes.data(), bytes.size(), packed.data(), packed.size()));
    return packed;
}

std::string BigEndian(std::integral auto value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string Chunk(const char* type, const std::string& data) {
    const std::string body = type + data;
    return BigEndian(data.size()) + body + BigEndian(libdeflate_crc32(0, body.data(), body.size()));
}

}  // namespace

std::string EncodePng(const Image& image) {
    const bool opaque = image.IsOpaque();
    const std::string header = BigEndian(image.Width()) + BigEndian(image.Height()) +
                               std::string{kBitDepth, opaque ? kColourTypeRgb : kColourTypeRgba, 0, 0, 0};
    return "\x89PNG\r\n\x1a\n" + Chunk("IHDR", header) + Chunk("IDAT", Compress(FilteredRows(image, opaque ? 3 : 4))) +
           Chunk("IEND", "");
}

}  // namespace Bake
