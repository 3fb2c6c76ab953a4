#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <span>

#include "engine/io/Asset.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Revision.h"

namespace Engine {

struct GlTexture;

/// The rows of a file's picture, which a worker decodes only a few bands ahead of their upload, so that the decoded
/// copy and the driver's never lie in memory whole at the same time.
class PictureBands {
public:
    struct Band {
        int top = 0;
        /// Of the whole file.
        int height = 0;
        Bitmap pixels;
    };

    /// On the worker: waits while enough are ahead, unless the picture is hurried.
    void Put(Band band);
    /// On the worker, when it has put the last band or failed.
    void Finish();
    /// Empty when none is ready, or when `wait`ing, only once all have been taken.
    std::optional<Band> Take(bool wait);
    bool IsFinished();
    /// The rest come without waiting for their upload: the pixels are wanted whole, or not at all.
    void Hurry();

private:
    static constexpr size_t kBandsAhead = 3;

    std::mutex mMutex;
    std::condition_variable mTaken;
    std::condition_variable mPut;
    std::deque<Band> mReady;
    bool mHurried = false;
    bool mFinished = false;
};

/// A part of a picture that was baked in tiles, and where it lies on the texture. In canvas pixels from the top left.
struct PictureTile {
    Rect place;
    Vec2 onPage;
};

/// A picture to draw with. It needs no GL context until it is first drawn.
/// One read from a file comes at density 1, or from "<name>@2x.png" while the display shows more than that. It is
/// decoded when prefetched or first drawn, not when read, and keeps no pixels in memory once drawn. One made from
/// pixels keeps them, and may be changed. A blank one may be changed too, but keeps only the changes that the driver
/// has not been given yet.
/// A large picture that is mostly clear is baked as a page of only the tiles of it that show, each with a ring of the
/// pixels around it, and "<name>.tiles" beside it says where each tile goes; the texture is that page.
class Texture : public Asset {
public:
    static constexpr std::string_view kExtension = ".png";
    static constexpr std::string_view kTilesExtension = ".tiles";

    Texture(std::string name, Bitmap pixels);
    ~Texture() override;

    static std::shared_ptr<Texture> Read(const std::string& path);
    /// By its path under the resources folder, without the extension: "Texture/Loading".
    static std::shared_ptr<Texture> Find(std::string_view name);
    /// From a PNG or JPEG file's content; throws an AssetError when it is damaged.
    static std::shared_ptr<Texture> Decode(std::string_view encoded, std::string name = {});
    /// An empty target for a camera.
    static std::shared_ptr<Texture> MakeRenderTarget(int width, int height);
    /// Transparent, to be drawn on with Update.
    static std::shared_ptr<Texture> MakeBlank(std::string name, int width, int height, PixelFormat format);

    /// In canvas pixels, whatever the density.
    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    Vec2 Size() const { return {mWidth, mHeight}; }
    /// Of the whole picture that the texture holds in tiles; otherwise its size.
    Vec2 PictureSize() const { return mTiles.empty() ? Size() : mPictureSize; }
    /// Empty unless it holds a picture in tiles: those that show, apart from each other, in no particular order.
    std::span<const PictureTile> Tiles() const { return mTiles; }

    /// Replaces a part of a texture that was made from pixels or blank. `rows` is in its format, top row first, with
    /// `pitch` bytes from one row to the next.
    void Update(const PixelRect& area, const uint8_t* rows, int pitch);
    /// At density 1. A render target gives what was last drawn into it, and a blank texture what it was given.
    Bitmap ReadPixels() const;
    std::string EncodePng() const { return ReadPixels().EncodePng(); }

    /// Differs from that of every other texture, and changes whenever what it shows does.
    uint64_t ContentRevision() const { return mRevision; }
    /// True only for a file's picture that has been decoded and has no pixel that lets anything through.
    bool IsOpaque() const { return mOpaque; }

    /// Gives back the GL storage and pixels of each file's picture that is not among `held`. One that is drawn again
    /// is decoded again from its file first, so that it never shows without its pixels.
    static void LetGoOfAllBut(std::span<const Texture* const> held);
    /// Until `StartHeldPrefetches`, a prefetch only notes its picture. While a closed screen's pictures wait to be let
    /// go, the next screen's are not decoded beside them.
    static void HoldPrefetches();
    static void StartHeldPrefetches();
    /// For a small page of an atlas, which is quick to decode again: it is let go once nothing has drawn or prefetched
    /// it for a while, even when a keeper lists it.
    void LetGoWhenUndrawn() { mGoesWhenUndrawn = true; }
    /// For the painter, once a list's textures have been refreshed: lets go of the small pages that have gone undrawn.
    static void LetGoOfUndrawnPages();

    void Prefetch() override;
    bool IsReady() const override;
    /// For a prefetched file: blocks until it is decoded.
    void Wait() override;

private:
    friend class GlDevice;

    enum class Source { Pixels, File, Target, Blank };
    struct Decoded {
        /// Empty when it came in bands.
        Bitmap whole;
        bool isOpaque = false;
    };
    struct Change {
        PixelRect area;
        Bitmap pixels;
    };

    Texture(std::string name, Source source, int width, int height);

    /// Starts on the file that suits the display, unless that is the one in use.
    void RequestFile();
    bool IsDecoding() const;
    /// Blocks until the requested file is in mPixels, or its failure in mFailure.
    void TakeDecoded();
    /// Before a draw. False when it stays at the density it had for now, because the other file is still being
    /// decoded.
    bool Refresh();
    void LetGo();
    void NoteUse();
    /// Those whose bands are on their way.
    static std::vector<Texture*> InBands();
    /// Runs on a worker. Into `bands` when there are any and the file is read so, else whole.
    static Decoded DecodeForDrawing(const std::filesystem::path& file, const std::shared_ptr<PictureBands>& bands);

    /// Throws an AssetError unless each tile lies in the picture and on the page.
    void ReadTiles(const std::string& path);

    Source mSource;
    int mWidth;
    int mHeight;
    Vec2 mPictureSize;
    std::vector<PictureTile> mTiles;
    /// A file's are premultiplied and wait here for the upload.
    Bitmap mPixels;
    PixelRect mChanged;
    /// Of a blank one's storage, and of a render target's.
    PixelFormat mFormat = PixelFormat::Rgba;
    /// A blank one's, in their order, until they are uploaded.
    std::vector<Change> mUnsent;
    std::string mPath;
    /// Of the file last requested; 0 before the first request.
    int mDensity = 0;
    bool mHasDenseFile = false;
    std::future<Decoded> mDecoding;
    /// While the first decoding of a file that is seen comes in bands, until the last is uploaded.
    std::shared_ptr<PictureBands> mBands;
    std::string mFailure;
    std::string mFailedFile;
    std::shared_ptr<GlTexture> mGl;
    uint64_t mRevision = Revision::NewContent();
    bool mOpaque = false;
    bool mGoesWhenUndrawn = false;
    /// The frame in which it was last drawn or prefetched.
    int64_t mLastUsed = 0;
};

}  // namespace Engine
