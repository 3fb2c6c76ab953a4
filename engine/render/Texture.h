#pragma once

#include <future>
#include <memory>
#include <span>

#include "engine/io/Asset.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Revision.h"

namespace Engine {

struct GlTexture;

/// A picture to draw with. It needs no GL context until it is first drawn.
/// One read from a file comes at density 1, or from "<name>@2x.png" when the display shows more than that. It is
/// decoded when prefetched or first drawn, not when read, and keeps no pixels in memory once drawn. One made from
/// pixels keeps them, and may be changed.
class Texture : public Asset {
public:
    static constexpr std::string_view kExtension = ".png";

    Texture(std::string name, Bitmap pixels);
    ~Texture() override;

    static std::shared_ptr<Texture> Read(const std::string& path);
    /// By its path under the resources folder, without the extension: "Texture/Loading".
    static std::shared_ptr<Texture> Find(std::string_view name);
    /// From a PNG or JPEG file's content; throws an AssetError when it is damaged.
    static std::shared_ptr<Texture> Decode(std::string_view encoded, std::string name = {});
    /// An empty target for a camera.
    static std::shared_ptr<Texture> MakeRenderTarget(int width, int height);

    /// In canvas pixels, whatever the density.
    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    Vec2 Size() const { return {mWidth, mHeight}; }

    /// Replaces a part of a texture that was made from pixels. `rows` is in its format, top row first, with `pitch`
    /// bytes from one row to the next.
    void Update(const PixelRect& area, const uint8_t* rows, int pitch);
    /// At density 1. A render target gives what was last drawn into it.
    Bitmap ReadPixels() const;
    std::string EncodePng() const { return ReadPixels().EncodePng(); }

    /// Differs from that of every other texture, and changes whenever what it shows does.
    uint64_t ContentRevision() const { return mRevision; }
    /// True only for a file's picture that has been decoded and has no pixel that lets anything through.
    bool IsOpaque() const { return mOpaque; }

    /// Gives back the GL storage and pixels of each file's picture that is not among `held`. One that is drawn again
    /// is decoded again from its file first, so that it never shows without its pixels.
    static void LetGoOfAllBut(std::span<const Texture* const> held);

    void Prefetch() override;
    bool IsReady() const override;
    /// For a prefetched file: blocks until it is decoded.
    void Wait() override;

private:
    friend class GlDevice;

    enum class Source { Pixels, File, Target };

    Texture(std::string name, Source source, int width, int height);

    /// Starts on the file that suits the display, unless that is the one in use.
    void RequestFile();
    bool IsDecoding() const;
    /// Blocks until the requested file is in mPixels, or its failure in mFailure.
    void TakeDecoded();
    /// Before a draw. False when it stays at a lower density for now, because the denser file is still being decoded.
    bool Refresh();
    void LetGo();

    Source mSource;
    int mWidth;
    int mHeight;
    /// A file's are premultiplied and wait here for the upload.
    Bitmap mPixels;
    PixelRect mChanged;
    std::string mPath;
    /// Of the file last requested; 0 before the first request.
    int mDensity = 0;
    bool mHasDenseFile = false;
    std::future<Bitmap> mDecoding;
    std::string mFailure;
    std::shared_ptr<GlTexture> mGl;
    uint64_t mRevision = Revision::NewContent();
    bool mOpaque = false;
};

}  // namespace Engine
