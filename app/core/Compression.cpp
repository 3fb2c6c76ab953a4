/*
 * Packs and unpacks byte strings through a helper that can be swapped, with zlib's gzip as the
 * default. The static calls go to the current helper; the gzip one compresses in a single step but
 * decompresses through GzipInflater, which works in chunks and can also be fed piece by piece.
 * Errors come out as AppError, and zlib's own state is released on those paths too.
 */
#include "app/core/Compression.h"

#include <algorithm>
#include <array>
#include <limits>

#include <fmt/format.h>
#include <zlib.h>

#include "app/core/AppError.h"
#include "engine/core/PerRun.h"

namespace App {
namespace {

// In zlib, adding 16 to the window bits selects the gzip wrapper instead of the zlib one: 15 + 16
// = 31. Packing and unpacking share the value, so both sides expect the same format.
constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr int kGzipMemoryLevel = 8;
constexpr int kGzipUnknownSystem = 255;
/// The command protocol fixes the header's time to the bytes 19 86 02 20.
constexpr uLong kGzipFixedTime = 0x20028619;

struct CompressionChoice {
    std::shared_ptr<Compression::Helper> helper;
};

// The helper is made on first use, so a null left by SetHelper turns into gzip at the next call.
const Compression::Helper& CurrentCompressionHelper() {
    auto& helper = Engine::PerRun<CompressionChoice>().helper;
    if (!helper) helper = std::make_shared<GzipCompressionHelper>();
    return *helper;
}

z_stream GzipStreamOver(std::string_view bytes) {
    // Half the range leaves room for deflateBound, which can exceed the input's size and must
    // still fit the uInt in avail_out.
    if (bytes.size() > std::numeric_limits<uInt>::max() / 2) throw AppError("The data is too large for gzip.");
    z_stream stream{};
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    return stream;
}

}  // namespace

void Compression::SetHelper(std::shared_ptr<Helper> helper) {
    Engine::PerRun<CompressionChoice>().helper = std::move(helper);
}

std::string Compression::Compress(std::string_view bytes) {
    return CurrentCompressionHelper().Compress(bytes);
}

std::string Compression::Decompress(std::string_view bytes, size_t maxSize) {
    return CurrentCompressionHelper().Decompress(bytes, maxSize);
}

std::string GzipCompressionHelper::Compress(std::string_view bytes) const {
    z_stream stream = GzipStreamOver(bytes);
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kGzipMemoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        throw AppError("Can not start to compress.");
    }
    const std::unique_ptr<z_stream, decltype(&deflateEnd)> ender(&stream, deflateEnd);
    gz_header header{.time = kGzipFixedTime, .os = kGzipUnknownSystem};
    deflateSetHeader(&stream, &header);

    // The bound is taken after the header is set, so that it counts the header too. With that much
    // room a single deflate call can finish; anything but Z_STREAM_END is therefore a failure.
    std::string packed(deflateBound(&stream, bytes.size()), '\0');
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END) throw AppError("Can not compress the data.");
    packed.resize(stream.total_out);
    return packed;
}

std::string GzipCompressionHelper::Decompress(std::string_view bytes, size_t maxSize) const {
    GzipInflater inflater;
    std::string plain;
    inflater.Inflate(bytes, [&](std::string_view piece) {
        // Checked before the piece is added, so the result never grows past the limit. With
        // maxSize 100 and 90 bytes held, a piece of 10 passes and one of 11 throws.
        if (plain.size() + piece.size() > maxSize)
            throw AppError(fmt::format("The gzip data holds more than {} bytes.", maxSize));
        plain += piece;
    });
    // Input that is cut short raises no error in Inflate, which just runs out of bytes; only the
    // missing end mark tells.
    if (!inflater.HasEnded()) throw AppError("The gzip data is damaged: it ends early.");
    return plain;
}

GzipInflater::GzipInflater() : mStream(std::make_unique<z_stream>()) {
    if (inflateInit2(mStream.get(), kGzipWindowBits) != Z_OK) throw AppError("Can not start to decompress.");
}

// Defined here since the header only declares z_stream_s, and unique_ptr needs the complete type
// to delete it.
GzipInflater::~GzipInflater() {
    inflateEnd(mStream.get());
}

void GzipInflater::Inflate(std::string_view piece, const Take& take) {
    // Output leaves in chunks of this size: a piece that unpacks to 40000 bytes gives 16384, 16384
    // and 7232.
    std::array<char, 16384> chunk;
    // A full chunk may leave more output behind, even with no input left.
    for (bool isFull = true; !mHasEnded && (!piece.empty() || isFull);) {
        const auto offered = static_cast<uInt>(std::min<size_t>(piece.size(), std::numeric_limits<uInt>::max()));
        mStream->next_in = reinterpret_cast<Bytef*>(const_cast<char*>(piece.data()));
        mStream->avail_in = offered;
        mStream->next_out = reinterpret_cast<Bytef*>(chunk.data());
        mStream->avail_out = chunk.size();
        const int status = inflate(mStream.get(), Z_NO_FLUSH);
        // Nothing could be done with what there is.
        if (status == Z_BUF_ERROR) return;
        if (status != Z_OK && status != Z_STREAM_END) {
            throw AppError(fmt::format("The gzip data is damaged: {}.", mStream->msg ? mStream->msg : "it ends early"));
        }
        // Drops only what inflate consumed; the rest is offered again in the next round, unless
        // the stream has ended.
        piece.remove_prefix(offered - mStream->avail_in);
        mHasEnded = status == Z_STREAM_END;
        isFull = mStream->avail_out == 0;
        if (const size_t made = chunk.size() - mStream->avail_out; made > 0) take({chunk.data(), made});
    }
}

}  // namespace App
