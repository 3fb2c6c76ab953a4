/*
 * Decodes PNG and JPEG content into pixel buffers, encodes PNG, and does simple work on the
 * pixels. Decode picks a decoder by the first bytes; either one reads the size, checks it, makes
 * the bitmap and then fills it. DecodePngInBands goes through libpng's row interface instead, and
 * turns down files that this interface might render differently from Decode. The two reader
 * classes keep the C libraries' long jumps inside single methods and return them as false, so that
 * exceptions are thrown from ordinary C++ frames.
 */
#include "engine/render/Bitmap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>

#include <fmt/format.h>
#include <png.h>
// After <cstdio>, which it counts on.
#include <jpeglib.h>

#include "engine/core/LateLibrary.h"
#include "engine/io/Asset.h"

namespace Engine {
namespace {

[[noreturn]] void FailOnPicture(std::string_view problem) {
    throw AssetError(fmt::format("The picture is damaged: {}.", problem));
}

void CheckSize(int64_t width, int64_t height, int maxSide) {
    if (std::max(width, height) > maxSide) {
        throw AssetError(fmt::format("The picture is too large: {}x{}.", width, height));
    }
}

// The sizes stay 64-bit until they are checked, so the casts to int cut nothing off. At 8192 a
// side a bitmap takes 8192 * 8192 * 4 = 268,435,456 bytes, hence the check before the allocation.
Bitmap BitmapToDecodeInto(int64_t width, int64_t height, int maxSide) {
    CheckSize(width, height, maxSide);
    return {static_cast<int>(width), static_cast<int>(height)};
}

/// Straight through libpng, which then neither prints its complaints nor needs a second copy of the pixels.
Bitmap DecodePng(std::string_view encoded, int maxSide) {
    png_image image{.version = PNG_IMAGE_VERSION};
    // Frees libpng's state on each way out, also when the size check throws between the two reads.
    const std::unique_ptr<png_image, decltype(&png_image_free)> cleanUp(&image, png_image_free);
    if (!png_image_begin_read_from_memory(&image, encoded.data(), encoded.size())) FailOnPicture(image.message);
    Bitmap bitmap = BitmapToDecodeInto(image.width, image.height, maxSide);
    // Set after the first read, which fills in the file's own format; the second read converts to
    // this one. The row stride of 0 passed there means rows without gaps, as a Bitmap keeps them.
    image.format = PNG_FORMAT_RGBA;
    if (!png_image_finish_read(&image, nullptr, bitmap.bytes.data(), 0, nullptr)) FailOnPicture(image.message);
    return bitmap;
}

/// libpng's own interface, which reads a row at a time. Its failures jump back to where the call began.
class PngRowReader {
public:
    // The content is viewed, not copied, so it has to outlive the reader. If either struct can not
    // be made, mInfo stays null, ReadHead gives false and Problem still has its first text.
    explicit PngRowReader(std::string_view encoded) : mRest(encoded) {
        mPng = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, &PngRowReader::Fail, &PngRowReader::Ignore);
        if (mPng) mInfo = png_create_info_struct(mPng);
        if (mInfo) png_set_read_fn(mPng, this, &PngRowReader::Read);
    }
    ~PngRowReader() { png_destroy_read_struct(&mPng, &mInfo, nullptr); }
    // libpng holds this object's address for its callbacks, so a copy would be called back in the
    // wrong place.
    PngRowReader(const PngRowReader&) = delete;
    PngRowReader& operator=(const PngRowReader&) = delete;

    /// False when the file is damaged. Otherwise its rows come as 8-bit RGBA if it is `IsPlain`.
    bool ReadHead() {
        // Each method sets the jump target anew, because jumping into a method that has returned
        // is undefined. No object with a destructor may live between here and the calls that can
        // fail, since the jump would skip it.
        if (!mInfo || setjmp(png_jmpbuf(mPng))) return false;
        png_read_info(mPng, mInfo);
        width = static_cast<int64_t>(png_get_image_width(mPng, mInfo));
        height = static_cast<int64_t>(png_get_image_height(mPng, mInfo));
        const int type = png_get_color_type(mPng, mInfo);
        // The simplified reader would convert any other file's colours, or give its transparent colour an alpha.
        double gamma = 0;
        // A file that states no gamma counts as sRGB. The usual stored 0.45455 is within 0.00001
        // of 1 / 2.2 and passes; a gamma of 1 does not.
        const bool isSrgb = !png_get_gAMA(mPng, mInfo, &gamma) || std::abs(gamma - 1 / 2.2) < 1e-3;
        isPlain = png_get_bit_depth(mPng, mInfo) == 8 && (type == PNG_COLOR_TYPE_RGB || type == PNG_COLOR_TYPE_RGBA) &&
                  png_get_interlace_type(mPng, mInfo) == PNG_INTERLACE_NONE && isSrgb &&
                  !png_get_valid(mPng, mInfo, PNG_INFO_tRNS) && !png_get_valid(mPng, mInfo, PNG_INFO_iCCP);
        if (!isPlain) return true;
        // Adds an opaque alpha byte after each RGB triple, so that 100 pixels fill 400 bytes
        // instead of 300 and match a Bitmap's row. It takes effect with the update call below.
        if (type == PNG_COLOR_TYPE_RGB) png_set_filler(mPng, 0xFF, PNG_FILLER_AFTER);
        png_read_update_info(mPng, mInfo);
        return true;
    }

    // The row needs room for width * 4 bytes. Call it after ReadHead has found the file plain,
    // once for each row from the top down.
    bool ReadRow(uint8_t* row) {
        if (setjmp(png_jmpbuf(mPng))) return false;
        png_read_row(mPng, row, nullptr);
        return true;
    }

    const char* Problem() const { return mProblem; }

    int64_t width = 0;
    int64_t height = 0;
    bool isPlain = false;

private:
    static PngRowReader& Of(png_structp png) { return *static_cast<PngRowReader*>(png_get_io_ptr(png)); }

    static void Read(png_structp png, png_bytep into, size_t size) {
        PngRowReader& reader = Of(png);
        // png_error does not return: it ends in Fail, which jumps out, so the copy below is not
        // reached with too few bytes left.
        if (size > reader.mRest.size()) png_error(png, "it is cut off");
        std::memcpy(into, reader.mRest.data(), size);
        reader.mRest.remove_prefix(size);
    }
    static void Fail(png_structp png, png_const_charp problem) {
        auto& reader = *static_cast<PngRowReader*>(png_get_error_ptr(png));
        reader.mProblem = problem;
        // libpng does not allow its error handler to return. The jump lands in whichever of
        // ReadHead and ReadRow is running.
        png_longjmp(png, 1);
    }
    static void Ignore(png_structp /*png*/, png_const_charp /*warning*/) {}

    std::string_view mRest;
    png_structp mPng = nullptr;
    png_infop mInfo = nullptr;
    const char* mProblem = "libpng could not start";
};

/// Only downloaded pictures are JPEG, so the library is loaded for the first one.
struct JpegLibrary {
    ENGINE_LATE_FUNCTION("libjpeg.so.62", StandardErrors, jpeg_std_error);
    ENGINE_LATE_FUNCTION("libjpeg.so.62", Create, jpeg_CreateDecompress);
    ENGINE_LATE_FUNCTION("libjpeg.so.62", ReadFromMemory, jpeg_mem_src);
    ENGINE_LATE_FUNCTION("libjpeg.so.62", ReadHeader, jpeg_read_header);
    ENGINE_LATE_FUNCTION("libjpeg.so.62", Start, jpeg_start_decompress);
    ENGINE_LATE_FUNCTION("libjpeg.so.62", ReadRows, jpeg_read_scanlines);
    ENGINE_LATE_FUNCTION("libjpeg.so.62", Destroy, jpeg_destroy_decompress);

    static const JpegLibrary& Get() {
        // Made once, on the first call, even when several threads come together.
        static const JpegLibrary library;
        return library;
    }
};

/// libjpeg's own interface, which reads the frame header before it makes room for a pixel, and then decodes straight
/// into the bitmap. Its failures jump back to where the call began; its warnings, as of a file cut off, are ignored,
/// and what is missing comes grey.
class JpegReader {
public:
    explicit JpegReader(std::string_view encoded) : mRest(encoded) {
        mInfo.err = mLibrary.StandardErrors(&mFailure.errors);
        // libjpeg's standard handlers end the process on an error and print to stderr, so both are
        // replaced. They are reached through mInfo.err, which points into this object and rules
        // out copying it.
        mFailure.errors.error_exit = &JpegReader::Fail;
        mFailure.errors.output_message = &JpegReader::Ignore;
    }
    ~JpegReader() {
        if (mIsCreated) mLibrary.Destroy(&mInfo);
    }
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;

    /// False when the file is damaged. Otherwise gives its size.
    bool ReadHead() {
        if (setjmp(mFailure.jump)) return false;
        // The library compares the version and the struct's size with its own and fails through
        // the jump if they differ; mIsCreated is then still false and nothing is destroyed.
        mLibrary.Create(&mInfo, JPEG_LIB_VERSION, sizeof(mInfo));
        mIsCreated = true;
        mLibrary.ReadFromMemory(&mInfo, reinterpret_cast<const unsigned char*>(mRest.data()), mRest.size());
        mLibrary.ReadHeader(&mInfo, TRUE);
        width = mInfo.image_width;
        height = mInfo.image_height;
        return true;
    }

    /// Into a bitmap of the size that ReadHead gave.
    bool ReadPixels(Bitmap& bitmap) {
        if (setjmp(mFailure.jump)) return false;
        // Has to come after the header is read, which sets the defaults, and before the start,
        // which acts on them. The alpha bytes are filled with 255.
        mInfo.out_color_space = JCS_EXT_RGBA;
        mLibrary.Start(&mInfo);
        // ReadRows moves output_scanline on. No scaling is asked for, so output_height is the
        // header's height and the row stays inside the bitmap.
        while (mInfo.output_scanline < mInfo.output_height) {
            JSAMPROW row = bitmap.Row(static_cast<int>(mInfo.output_scanline));
            mLibrary.ReadRows(&mInfo, &row, 1);
        }
        return true;
    }

    const char* Problem() const { return mFailure.problem.data(); }

    int64_t width = 0;
    int64_t height = 0;

private:
    /// The manager comes first, so that libjpeg's pointer to it points to the whole.
    struct Failure {
        jpeg_error_mgr errors{};
        std::jmp_buf jump{};
        std::array<char, JMSG_LENGTH_MAX> problem{};
    };

    static void Fail(j_common_ptr info) {
        auto& failure = *reinterpret_cast<Failure*>(info->err);
        // The text goes into the reader's own buffer, because Problem is asked for after the jump
        // has left libjpeg.
        failure.errors.format_message(info, failure.problem.data());
        std::longjmp(failure.jump, 1);
    }
    static void Ignore(j_common_ptr /*info*/) {}

    const JpegLibrary& mLibrary = JpegLibrary::Get();
    std::string_view mRest;
    jpeg_decompress_struct mInfo{};
    Failure mFailure;
    bool mIsCreated = false;
};

Bitmap DecodeJpeg(std::string_view encoded, int maxSide) {
    JpegReader reader(encoded);
    if (!reader.ReadHead()) FailOnPicture(reader.Problem());
    // The size is checked between the two steps, before libjpeg or the bitmap takes room for the
    // pixels.
    Bitmap bitmap = BitmapToDecodeInto(reader.width, reader.height, maxSide);
    if (!reader.ReadPixels(bitmap)) FailOnPicture(reader.Problem());
    return bitmap;
}

/// Three bytes to a pixel when all are opaque, else four.
std::vector<uint8_t> ChannelsToEncode(const Bitmap& bitmap) {
    // An Alpha bitmap has one byte to a pixel, so the scan of every fourth byte would be
    // meaningless; it starts as not opaque and gets four channels.
    bool opaque = bitmap.format == PixelFormat::Rgba;
    for (size_t i = 3; opaque && i < bitmap.bytes.size(); i += 4) opaque = bitmap.bytes[i] == 255;

    const size_t channels = opaque ? 3 : 4;
    std::vector<uint8_t> bytes(channels * bitmap.width * bitmap.height);
    uint8_t* next = bytes.data();
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x, next += channels) {
            const Color32 color = bitmap.At(x, y);
            // Takes the first 3 or 4 bytes of the colour, so Color32 has to keep its alpha last.
            std::memcpy(next, &color, channels);
        }
    }
    return bytes;
}

}  // namespace

// The parameters hide the members here, so this-> is what picks the clamped sizes. BytesPerPixel
// reads the format member, so bytes must stay declared after the other three. A negative side
// gives an empty bitmap.
Bitmap::Bitmap(int width, int height, PixelFormat format)
    : width(std::max(width, 0)),
      height(std::max(height, 0)),
      format(format),
      bytes(static_cast<size_t>(this->width) * this->height * BytesPerPixel()) {}

Bitmap Bitmap::Decode(std::string_view encoded, int maxSide) {
    if (encoded.starts_with("\x89PNG")) return DecodePng(encoded, maxSide);
    if (encoded.starts_with("\xFF\xD8\xFF")) return DecodeJpeg(encoded, maxSide);
    FailOnPicture("it is neither PNG nor JPEG");
}

// A file that can not be opened leaves the content empty, which Decode refuses with an AssetError
// like any unknown format.
Bitmap Bitmap::DecodeFile(const std::filesystem::path& file) {
    std::ostringstream content;
    content << std::ifstream(file, std::ios::binary).rdbuf();
    return Decode(content.view());
}

bool Bitmap::DecodePngInBands(std::string_view encoded, int rowsInBand,
                              const std::function<void(int top, Bitmap band)>& take) {
    PngRowReader reader(encoded);
    if (!reader.ReadHead()) FailOnPicture(reader.Problem());
    if (!reader.isPlain) return false;
    CheckSize(reader.width, reader.height, kMaxSide);
    const auto height = static_cast<int>(reader.height);
    // With 250 rows and bands of 100 the tops are 0, 100 and 200, and the last band has 50 rows.
    // rowsInBand must be above zero, or top would not advance.
    for (int top = 0; top < height; top += rowsInBand) {
        Bitmap band(static_cast<int>(reader.width), std::min(rowsInBand, height - top));
        for (int y = 0; y < band.height; ++y) {
            // Damage further down is found after earlier bands have been handed over, so the
            // caller may hold part of the picture when this throws.
            if (!reader.ReadRow(band.Row(y))) FailOnPicture(reader.Problem());
        }
        take(top, std::move(band));
    }
    return true;
}

std::string Bitmap::EncodePng() const {
    const std::vector<uint8_t> channels = ChannelsToEncode(*this);
    // The byte counts tell the layouts apart: 10x10 opaque pixels give 300 bytes against the
    // bitmap's 400 and are RGB, while an Alpha bitmap gives 400 against 100 and is RGBA.
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(width),
                    .height = static_cast<png_uint_32>(height),
                    .format = channels.size() < bytes.size() ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // An upper bound, so that one pass is enough; the write puts the length really used into size,
    // and the string is cut to it.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string encoded(size, '\0');
    if (channels.empty() || !png_image_write_to_memory(&image, encoded.data(), &size, 0, channels.data(), 0, nullptr)) {
        throw AssetError(fmt::format("A picture of {}x{} can not be encoded.", width, height));
    }
    encoded.resize(size);
    return encoded;
}

// The position has to lie inside the bitmap; neither this nor Set checks it.
Color32 Bitmap::At(int x, int y) const {
    const uint8_t* pixel = Row(y) + x * BytesPerPixel();
    return format == PixelFormat::Alpha ? Color32{.a = *pixel} : Color32{pixel[0], pixel[1], pixel[2], pixel[3]};
}

void Bitmap::Set(int x, int y, Color32 color) {
    if (format == PixelFormat::Alpha) {
        Row(y)[x] = color.a;
    } else {
        std::memcpy(Row(y) + x * 4, &color, 4);
    }
}

// Copies the overlap row by row into a cleared bitmap. For x = -2 and width 5 on a bitmap 10 wide,
// columns 0 to 2 land in columns 2 to 4 of the part. The test of left < right matters for an area
// wholly to one side, whose copy would otherwise run backwards.
Bitmap Bitmap::Crop(const PixelRect& area) const {
    Bitmap part(area.width, area.height, format);
    const int left = std::max(area.x, 0);
    const int right = std::min(area.x + area.width, width);
    const int size = BytesPerPixel();
    for (int y = std::max(area.y, 0); left < right && y < std::min(area.y + area.height, height); ++y) {
        std::copy(Row(y) + left * size, Row(y) + right * size, part.Row(y - area.y) + (left - area.x) * size);
    }
    return part;
}

// Nothing records that this has been done, and a second call would darken the translucent pixels
// again. Wholly transparent pixels lose their colour for good.
void Bitmap::Premultiply() {
    if (format != PixelFormat::Rgba) return;
    for (uint8_t *pixel = bytes.data(), *end = pixel + bytes.size(); pixel != end; pixel += 4) {
        if (pixel[3] == 255) continue;
        const Color32 color =
            pixel[3] == 0 ? Color32{0, 0, 0, 0} : Color32{pixel[0], pixel[1], pixel[2], pixel[3]}.Premultiplied();
        std::memcpy(pixel, &color, 4);
    }
}

void Bitmap::Unpremultiply() {
    if (format != PixelFormat::Rgba) return;
    for (uint8_t *pixel = bytes.data(), *end = pixel + bytes.size(); pixel != end; pixel += 4) {
        const int alpha = pixel[3];
        if (alpha == 0 || alpha == 255) continue;
        // Rounds to the nearest: 50 at alpha 100 gives (12750 + 50) / 100 = 128. A channel above
        // its alpha, which premultiplied pixels do not have, is held at 255.
        for (int i = 0; i < 3; ++i) pixel[i] = std::min((pixel[i] * 255 + alpha / 2) / alpha, 255);
    }
}

// False for an Alpha bitmap whatever its coverage, and for an empty one.
bool Bitmap::IsOpaque() const {
    if (format != PixelFormat::Rgba || bytes.empty()) return false;
    for (size_t alpha = 3; alpha < bytes.size(); alpha += 4) {
        if (bytes[alpha] != 255) return false;
    }
    return true;
}

}  // namespace Engine
