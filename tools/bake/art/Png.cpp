/*
 * Encodes pictures as PNG files, by default letting bytes stray slightly towards their predicted
 * values so that the rows compress better. Each row is read as straight colour, tried with three
 * filters, and the best result is kept along with what a decoder would rebuild from it. That
 * rebuilt row, not the source, is the basis for predicting the next, so errors do not add up from
 * row to row. EncodePng and LookOfPng must pass the same settings to FilteredRows, or the look
 * would no longer match the file.
 */
#include "tools/bake/art/Png.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <memory>

#include <libdeflate.h>

namespace Bake {
namespace {

using Row = std::vector<std::uint8_t>;

/// In levels of 255. At 0 the files are about 70% larger; at 2, gradients show bands.
constexpr int kTolerance = 1;
// Caps the tolerance for colour in faint pixels. The cap takes effect from alpha 15 down, where
// 255 / 15 = 17; at alpha 16 the quotient is 15.
constexpr int kFaintTolerance = 16;
constexpr int kCompressionLevel = 9;
constexpr char kBitDepth = 8;
constexpr char kColourTypeRgb = 2;
constexpr char kColourTypeRgba = 6;

// The values are the PNG standard's filter numbers and are written into the file at the start of
// each row.
enum class Filter : char { Left = 1, Above = 2, Paeth = 4 };

// Undoes premultiplication, rounding to nearest: channel 64 at alpha 128 gives (16320 + 64) / 128
// = 128. Alpha must not be 0. Sums over several pixels work as well, since only the ratio counts.
// The alpha returned is a filler that ReadRow does not use.
Pixel Straighten(int blue, int green, int red, int alpha) {
    const auto divide = [alpha](int channel) {
        return static_cast<std::uint8_t>(std::min(255, (channel * 255 + alpha / 2) / alpha));
    };
    return {divide(blue), divide(green), divide(red), 0};
}

// Summing premultiplied channels weights each neighbour by its alpha, so clear ones add nothing.
// If all are clear, the result is black.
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

/// Fills a row of the picture, in straight colour, after its first pixel.
using RowReader = std::function<void(int y, size_t channels, Row& row)>;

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

// With three channels the alpha byte is left out, which loses nothing because callers choose three
// only for opaque images.
void ReadRow(const StraightImage& image, int y, size_t channels, Row& row) {
    const std::uint8_t* in = image.At(0, y);
    std::uint8_t* out = row.data() + channels;
    for (int x = 0; x < image.width; ++x, in += 4, out += channels) std::copy_n(in, channels, out);
}

// The last case is the standard's Paeth predictor: whichever of the three is nearest to left +
// above - corner. Left 10, above 20 and corner 10 estimate 20, so above wins. Ties must go to
// left, then above, then corner, because a decoder repeats the same choice.
int Predict(Filter filter, int left, int above, int corner) {
    if (filter == Filter::Left) return left;
    if (filter == Filter::Above) return above;
    const int toLeft = std::abs(above - corner);
    const int toAbove = std::abs(left - corner);
    const int toCorner = std::abs(left + above - 2 * corner);
    const int other = toAbove <= toCorner ? above : corner;
    return toLeft <= std::min(toAbove, toCorner) ? left : other;
}

/// The value near `wanted` whose difference from the prediction is one of few, and so packs well.
int Approximate(int wanted, int predicted, int tolerance) {
    const int difference = wanted - predicted;
    if (std::abs(difference) <= tolerance) return predicted;
    const int step = 2 * tolerance + 1;
    // Rounds the difference to a multiple of the step. With tolerance 1 the step is 3: wanted 105
    // against predicted 100 becomes 106, and 104 becomes 103. With tolerance 0 the step is 1 and
    // the result is exact. Clamping only moves the value closer to `wanted`.
    return std::clamp(predicted + (difference + (difference < 0 ? -tolerance : tolerance)) / step * step, 0, 255);
}

/// How far a byte of the row may stray. The fainter a pixel is, the less its colour shows.
int ToleranceAt(const Row& row, size_t index, size_t channels, bool exact) {
    if (exact) return 0;
    if (channels == 3) return kTolerance;
    // Pixels start at multiples of four, the leading zero pixel included: index 9 has its alpha at
    // 11.
    const size_t alphaIndex = index - index % 4 + 3;
    const int alpha = row[alphaIndex];
    // Alpha of 0 and 255 must be kept exactly, so that clear stays clear and opaque stays opaque.
    if (index == alphaIndex) return alpha == 0 || alpha == 255 ? 0 : kTolerance;
    if (alpha == 0) return row[index] == 0 ? 0 : kFaintTolerance;
    // At alpha 100 this allows 255 / 100 = 2 levels, which is less than one level once blended.
    return std::min(kTolerance * 255 / alpha, kFaintTolerance);
}

struct FilteredRow {
    std::string bytes;
    /// What a decoder makes of the bytes.
    Row decoded;
    // How many filtered bytes are not zero; fewer of them should compress better.
    int misses = 0;
};

template <Filter kFilter>
FilteredRow ApplyFilter(const Row& row, const Row& above, size_t channels, bool exact) {
    // One byte for the filter, then the row without its leading pixel: two RGBA pixels take 12
    // bytes in `row` and 9 here.
    FilteredRow result{std::string(1 + row.size() - channels, static_cast<char>(kFilter)), Row(row.size())};
    for (size_t index = channels; index < row.size(); ++index) {
        // Predicts from decoded values, as a decoder has nothing else to go by.
        const int predicted = Predict(kFilter, result.decoded[index - channels], above[index], above[index - channels]);
        const int value = Approximate(row[index], predicted, ToleranceAt(row, index, channels, exact));
        result.decoded[index] = static_cast<std::uint8_t>(value);
        // The difference wraps modulo 256, as a decoder's addition does: 5 - 250 is stored as 11,
        // and 250 + 11 wraps back to 5.
        result.bytes[1 + index - channels] = static_cast<char>(value - predicted);
        result.misses += value != predicted;
    }
    return result;
}

/// Each row goes through the filter that predicts most of it. `decoded`, when given, receives what a decoder makes of
/// the rows, four bytes a pixel.
std::string FilteredRows(int width, int height, size_t channels, bool exact, const RowReader& read,
                         std::vector<std::uint8_t>* decoded = nullptr) {
    Row row(static_cast<size_t>(width + 1) * channels);
    // All zeros, which is what PNG takes to lie above the first row.
    Row above = row;
    std::string filtered;
    for (int y = 0; y < height; ++y) {
        read(y, channels, row);
        const std::array candidates{ApplyFilter<Filter::Left>(row, above, channels, exact),
                                    ApplyFilter<Filter::Above>(row, above, channels, exact),
                                    ApplyFilter<Filter::Paeth>(row, above, channels, exact)};
        // On a tie the earliest candidate wins, so the output is the same on every run.
        const FilteredRow& best = *std::ranges::min_element(candidates, {}, &FilteredRow::misses);
        filtered += best.bytes;
        above = best.decoded;
        for (size_t index = channels; decoded && index < above.size(); index += channels) {
            decoded->insert(decoded->end(), above.begin() + static_cast<std::ptrdiff_t>(index),
                            above.begin() + static_cast<std::ptrdiff_t>(index + 3));
            decoded->push_back(channels == 4 ? above[index + 3] : 255);
        }
    }
    return filtered;
}

std::string Compress(const std::string& bytes) {
    const std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor(
        libdeflate_alloc_compressor(kCompressionLevel), libdeflate_free_compressor);
    // The bound is the worst case, so the compressed data fits; the string is then cut to its true
    // length.
    std::string packed(libdeflate_zlib_compress_bound(compressor.get(), bytes.size()), '\0');
    packed.resize(libdeflate_zlib_compress(compressor.get(), bytes.data(), bytes.size(), packed.data(), packed.size()));
    return packed;
}

// Keeps the low 32 bits: 258 becomes 0, 0, 1, 2.
std::string BigEndian(std::integral auto value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

// The length counts the data alone, while the checksum covers the type as well.
std::string Chunk(const char* type, const std::string& data) {
    const std::string body = type + data;
    return BigEndian(data.size()) + body + BigEndian(libdeflate_crc32(0, body.data(), body.size()));
}

// `opaque` must agree with the number of channels in the rows, since the header is all a decoder
// has to tell their layout.
std::string PngFile(int width, int height, bool opaque, const std::string& filteredRows) {
    const std::string header = BigEndian(width) + BigEndian(height) +
                               std::string{kBitDepth, opaque ? kColourTypeRgb : kColourTypeRgba, 0, 0, 0};
    return "\x89PNG\r\n\x1a\n" + Chunk("IHDR", header) + Chunk("IDAT", Compress(filteredRows)) + Chunk("IEND", "");
}

// The reader refers to the image without owning it, so the image must outlive it. The image's type
// selects the ReadRow overload.
RowReader ReaderOf(const auto& image) {
    return [&image](int y, size_t channels, Row& row) { ReadRow(image, y, channels, row); };
}

}  // namespace

StraightImage StraightImage::Clear(int width, int height) {
    return {width, height, std::vector<std::uint8_t>(static_cast<size_t>(width) * height * 4)};
}

bool StraightImage::IsOpaque() const {
    for (size_t index = 3; index < rgba.size(); index += 4) {
        if (rgba[index] != 255) return false;
    }
    return true;
}

std::string EncodePng(const Image& image) {
    const bool opaque = image.IsOpaque();
    return PngFile(image.Width(), image.Height(), opaque,
                   FilteredRows(image.Width(), image.Height(), opaque ? 3 : 4, false, ReaderOf(image)));
}

StraightImage LookOfPng(const Image& image) {
    StraightImage look{image.Width(), image.Height(), {}};
    look.rgba.reserve(static_cast<size_t>(look.width) * look.height * 4);
    // Run only for the decoded pixels; the filtered bytes are dropped.
    FilteredRows(image.Width(), image.Height(), image.IsOpaque() ? 3 : 4, false, ReaderOf(image), &look.rgba);
    return look;
}

std::string EncodeExactPng(const StraightImage& image) {
    const bool opaque = image.IsOpaque();
    return PngFile(image.width, image.height, opaque,
                   FilteredRows(image.width, image.height, opaque ? 3 : 4, true, ReaderOf(image)));
}

}  // namespace Bake
