#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

struct z_stream_s;

namespace App {

/// The application's compression: gzip, unless another helper is set. Bytes travel in strings.
class Compression {
public:
    static constexpr size_t kMaxInflatedSize = size_t{64} << 20;

    class Helper {
    public:
        virtual ~Helper() = default;
        virtual std::string Compress(std::string_view bytes) const = 0;
        virtual std::string Decompress(std::string_view bytes, size_t maxSize) const = 0;
    };

    /// For the rest of the run; null brings gzip back.
    static void SetHelper(std::shared_ptr<Helper> helper);

    static std::string Compress(std::string_view bytes);
    /// Throws an AppError when the input is damaged, cut short, or holds more than `maxSize` bytes.
    static std::string Decompress(std::string_view bytes, size_t maxSize = kMaxInflatedSize);
};

/// Its header has a fixed time and no system in it, so the same input always gives the same output.
class GzipCompressionHelper : public Compression::Helper {
public:
    std::string Compress(std::string_view bytes) const override;
    std::string Decompress(std::string_view bytes, size_t maxSize) const override;
};

/// Unpacks gzip that comes in pieces, so that neither it nor what it holds need lie whole in memory.
class GzipInflater {
public:
    using Take = std::function<void(std::string_view bytes)>;

    GzipInflater();
    ~GzipInflater();
    GzipInflater(const GzipInflater&) = delete;
    GzipInflater& operator=(const GzipInflater&) = delete;

    /// Hands what the piece unpacks to on to `take`, a few KiB at a time. Bytes after the end are passed over.
    /// Throws an AppError when the data is damaged.
    void Inflate(std::string_view piece, const Take& take);
    /// Whether the whole stream has come, its trailer too.
    bool HasEnded() const { return mHasEnded; }

private:
    std::unique_ptr<z_stream_s> mStream;
    bool mHasEnded = false;
};

}  // namespace App
