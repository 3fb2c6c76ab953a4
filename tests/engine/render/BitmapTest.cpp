/*
 * Checks that decoding a PNG band by band yields the same pixels as decoding it whole, and which
 * inputs either way refuses. Pictures are generated, encoded in memory and decoded again, so no
 * files are needed. An unsuitable format is reported by a false result, while damage or too large
 * a size throws AssetError.
 */
#include <gtest/gtest.h>
#include <png.h>

#include "engine/io/Asset.h"
#include "engine/render/Bitmap.h"

namespace Testing {
namespace {

using namespace Engine;

// Neighbouring pixels differ, so a shifted or swapped row shows up in a comparison.
Bitmap Gradient(int width, int height, bool opaque) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto alpha = static_cast<uint8_t>(opaque ? 255 : (x * 37 + y * 11) % 256);
            bitmap.Set(x, y, {static_cast<uint8_t>(x * 7), static_cast<uint8_t>(y * 5), 90, alpha});
        }
    }
    return bitmap;
}

/// What the bands hold, put together, and how many there were.
std::pair<Bitmap, int> DecodeInBands(std::string_view encoded, int rowsInBand) {
    Bitmap whole;
    int bands = 0;
    const bool isRead = Bitmap::DecodePngInBands(encoded, rowsInBand, [&](int top, Bitmap band) {
        // Bands must come from the top down without gaps: each starts at the row where the rows so
        // far end.
        EXPECT_EQ(top, whole.height);
        whole.width = band.width;
        whole.height += band.height;
        whole.bytes.insert(whole.bytes.end(), band.bytes.begin(), band.bytes.end());
        ++bands;
    });
    EXPECT_TRUE(isRead);
    return {whole, bands};
}

TEST(BitmapTest, BandsOfAPngHoldTheSamePixelsAsTheWhole) {
    // An opaque picture is written as RGB, another as RGBA; the last band is short, or the only one.
    const struct {
        Bitmap picture;
        int rowsInBand;
        // 23 rows in bands of 10 make 10, 10 and 3.
        int bands;
    } kCases[] = {{Gradient(37, 23, true), 10, 3}, {Gradient(37, 23, false), 10, 3}, {Gradient(5, 4, false), 64, 1}};
    for (const auto& [picture, rowsInBand, bands] : kCases) {
        const std::string encoded = picture.EncodePng();
        const auto [whole, count] = DecodeInBands(encoded, rowsInBand);
        EXPECT_EQ(count, bands);
        EXPECT_EQ(whole.width, picture.width);
        // The reference is the whole decoding and not `picture`, so both ways must treat alpha
        // alike.
        EXPECT_EQ(whole.bytes, Bitmap::Decode(encoded).bytes) << picture.width << "x" << picture.height;
    }
}

TEST(BitmapTest, OnlyAPlainPngIsDecodedInBandsAndADamagedOneFails) {
    const Bitmap picture = Gradient(8, 8, false);
    std::vector<uint8_t> gray(64, 128);
    png_image image{.version = PNG_IMAGE_VERSION, .width = 8, .height = 8, .format = PNG_FORMAT_GRAY};
    // This is an upper bound for the buffer. The write stores the real length in `size`, and the
    // string is cut to it.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string encoded(size, '\0');
    ASSERT_TRUE(png_image_write_to_memory(&image, encoded.data(), &size, 0, gray.data(), 0, nullptr));
    encoded.resize(size);
    bool isHandedOver = false;
    EXPECT_FALSE(Bitmap::DecodePngInBands(encoded, 4, [&](int, Bitmap) { isHandedOver = true; }));
    EXPECT_FALSE(isHandedOver);

    // 60 bytes hold the signature and the header chunk, 8 + 25 bytes, but not the end of the file,
    // so the damage only shows once the format is known.
    const std::string cut = picture.EncodePng().substr(0, 60);
    EXPECT_THROW(Bitmap::DecodePngInBands(cut, 4, [](int, Bitmap) {}), AssetError);
}

TEST(BitmapTest, OnlyThePackagedArtMayBeLargerThanAPictureFromOutside) {
    // A single row keeps the picture small while its width is one past the limit.
    const std::string wide = Bitmap(Bitmap::kMaxOutsideSide + 1, 1).EncodePng();
    EXPECT_EQ(Bitmap::Decode(wide).width, Bitmap::kMaxOutsideSide + 1);
    EXPECT_THROW(Bitmap::Decode(wide, Bitmap::kMaxOutsideSide), AssetError);
}

}  // namespace
}  // namespace Testing
