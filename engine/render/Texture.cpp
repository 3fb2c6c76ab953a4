#include "engine/render/Texture.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/Environment.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/fields/Json.h"
#include "engine/io/Files.h"
#include "engine/render/Rendering.h"
#include "engine/render/display/Display.h"
#include "engine/render/gl/GlDevice.h"
#include "engine/scene/Revision.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {

std::string DensePathOf(const std::string& path) {
    return path.substr(0, path.rfind('.')) + "@2x.png";
}

std::string TilesPathOf(const std::string& path) {
    return path.substr(0, path.rfind('.')).append(Texture::kTilesExtension);
}

/// In canvas pixels. Each tile is its place in the picture, and then where its top left corner lies on the page.
struct TilesFile {
    std::array<float, 2> size{};
    std::array<float, 2> page{};
    std::vector<std::array<float, 6>> tiles;

    void ListFields(Fields& fields) {
        fields("size", size);
        fields("page", page);
        fields("tiles", tiles);
    }
};

bool IsWholeAndWithin(const Rect& part, const Rect& whole) {
    return part.width > 0 && part.height > 0 && part.Intersection(whole) == part;
}

uint32_t BigEndianAt(std::string_view bytes, size_t at) {
    uint32_t value = 0;
    for (const char byte : bytes.substr(at, 4)) value = value << 8 | static_cast<uint8_t>(byte);
    return value;
}

/// Looks only at the file's two ends, which shows a missing, foreign or cut-off one without decoding it.
glm::ivec2 ReadPngSize(const std::string& path) {
    std::ifstream file(Files::Resolve(path), std::ios::binary);
    if (!file) throw AssetError(fmt::format("There is no picture '{}'.", path));
    std::string head(24, '\0');
    std::string tail(64, '\0');
    file.read(head.data(), std::ssize(head))
        .seekg(-std::ssize(tail), std::ios::end)
        .read(tail.data(), std::ssize(tail));

    const auto number = [&head](size_t at) { return BigEndianAt(head, at); };
    const auto fits = [](uint32_t side) { return side > 0 && side <= Bitmap::kMaxSide; };
    if (!head.starts_with("\x89PNG") || tail.find("IEND") == std::string::npos || !fits(number(16)) ||
        !fits(number(20))) {
        throw AssetError(fmt::format("'{}' is not a whole PNG picture of a usable size.", path));
    }
    return {number(16), number(20)};
}

/// About half a mebibyte each: above the size from which the heap maps blocks of their own, which go back to the
/// system as soon as they are freed.
constexpr int kBandBytes = 512 * 1024;
/// Smaller pictures come whole: many of them are often decoded side by side, and the bands ahead of each would take
/// as much memory as their whole copies.
constexpr int64_t kLeastBytesInBands = 4 << 20;
/// How long a small page stays undrawn before it is let go. Two seconds: a card face then goes once its trick has been
/// collected, and comes back only in a later deal.
constexpr int64_t kUndrawnFrames = 120;

/// The files' pictures that have pixels or GL storage, or are being decoded.
struct ResidentPictures {
    std::vector<Texture*> textures;
};

struct HeldPrefetches {
    bool isHolding = false;
    std::vector<Texture*> textures;
};

/// `rows` has `pitch` bytes from one row to the next.
void CopyInto(Bitmap& pixels, const PixelRect& area, const uint8_t* rows, int pitch) {
    const int size = pixels.BytesPerPixel();
    for (int y = 0; y < area.height; ++y, rows += pitch) {
        std::copy_n(rows, area.width * size, pixels.Row(area.y + y) + area.x * size);
    }
}

PixelRect RectAroundBoth(const PixelRect& a, const PixelRect& b) {
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    return {left, top, std::max(a.x + a.width, b.x + b.width) - left, std::max(a.y + a.height, b.y + b.height) - top};
}

}  // namespace

void PictureBands::Put(Band band) {
    {
        std::unique_lock lock(mMutex);
        mTaken.wait(lock, [this] { return mHurried || mReady.size() < kBandsAhead; });
        mReady.push_back(std::move(band));
    }
    mPut.notify_one();
}

void PictureBands::Finish() {
    {
        const std::scoped_lock lock(mMutex);
        mFinished = true;
    }
    mPut.notify_one();
}

std::optional<PictureBands::Band> PictureBands::Take(bool wait) {
    std::optional<Band> band;
    {
        std::unique_lock lock(mMutex);
        if (wait) mPut.wait(lock, [this] { return mFinished || !mReady.empty(); });
        if (mReady.empty()) return band;
        band = std::move(mReady.front());
        mReady.pop_front();
    }
    mTaken.notify_one();
    return band;
}

bool PictureBands::IsFinished() {
    const std::scoped_lock lock(mMutex);
    return mFinished;
}

void PictureBands::Hurry() {
    {
        const std::scoped_lock lock(mMutex);
        mHurried = true;
    }
    mTaken.notify_one();
}

Texture::Decoded Texture::DecodeForDrawing(const std::filesystem::path& file,
                                           const std::shared_ptr<PictureBands>& bands) {
    std::ostringstream content;
    content << std::ifstream(file, std::ios::binary).rdbuf();
    const std::string_view encoded = content.view();
    // However the decoding ends, whoever waits for the next band learns of it.
    struct Finishing {
        ~Finishing() {
            if (bands) bands->Finish();
        }
        PictureBands* bands;
    } finishing{bands.get()};
    if (bands && encoded.size() >= 24) {
        const auto width = static_cast<int>(BigEndianAt(encoded, 16));
        const auto height = static_cast<int>(BigEndianAt(encoded, 20));
        bool isOpaque = true;
        const auto put = [&](int top, Bitmap band) {
            isOpaque = isOpaque && band.IsOpaque();
            band.Premultiply();
            bands->Put({top, height, std::move(band)});
        };
        if (Bitmap::DecodePngInBands(encoded, std::max(1, kBandBytes / (4 * std::max(1, width))), put)) {
            return {{}, isOpaque};
        }
    }
    Bitmap pixels = Bitmap::Decode(encoded);
    const bool isOpaque = pixels.IsOpaque();
    pixels.Premultiply();
    return {std::move(pixels), isOpaque};
}

Texture::Texture(std::string name, Source source, int width, int height)
    : Asset(std::move(name)), mSource(source), mWidth(width), mHeight(height) {}

Texture::Texture(std::string name, Bitmap pixels)
    : Texture(std::move(name), Source::Pixels, pixels.width, pixels.height) {
    mPixels = std::move(pixels);
}

Texture::~Texture() {
    if (mSource != Source::File) return;
    // Its worker must not wait for uploads that will never come, or the future would wait for it.
    if (mBands) mBands->Hurry();
    std::erase(PerRun<ResidentPictures>().textures, this);
    std::erase(PerRun<HeldPrefetches>().textures, this);
}

std::shared_ptr<Texture> Texture::Read(const std::string& path) {
    const glm::ivec2 size = ReadPngSize(path);
    std::shared_ptr<Texture> texture(new Texture(Assets::NameOf(path), Source::File, size.x, size.y));
    texture->mPath = path;
    texture->mHasDenseFile = Files::Exists(DensePathOf(path));
    if (Files::Exists(TilesPathOf(path))) texture->ReadTiles(TilesPathOf(path));
    return texture;
}

void Texture::ReadTiles(const std::string& path) try {
    const auto file = FromJson<TilesFile>(Files::Read(path));
    if (Vec2(file.page[0], file.page[1]) != Size()) throw FieldError("The page is not the size of the picture's file.");
    mPictureSize = {file.size[0], file.size[1]};
    const Rect picture = Rect::FromCorners({}, mPictureSize);
    const Rect page = Rect::FromCorners({}, Size());
    for (const auto& [x, y, width, height, pageX, pageY] : file.tiles) {
        const PictureTile& tile = mTiles.emplace_back(PictureTile{{x, y, width, height}, {pageX, pageY}});
        if (!IsWholeAndWithin(tile.place, picture) || !IsWholeAndWithin({pageX, pageY, width, height}, page)) {
            throw FieldError(fmt::format("The tile at {}, {} lies outside the picture or its page.", x, y));
        }
    }
} catch (const FieldError& error) {
    throw AssetError(fmt::format("The tiles '{}' are damaged. {}", path, error.what()));
}

std::shared_ptr<Texture> Texture::Find(std::string_view name) {
    return Assets::Load<Texture>(fmt::format("{}{}{}", Assets::kResources, name, kExtension));
}

std::shared_ptr<Texture> Texture::Decode(std::string_view encoded, std::string name) {
    return std::make_shared<Texture>(std::move(name), Bitmap::Decode(encoded));
}

std::shared_ptr<Texture> Texture::MakeRenderTarget(int width, int height) {
    if (std::min(width, height) < 1 || std::max(width, height) > Bitmap::kMaxSide) {
        throw RenderError(fmt::format("There can be no render target of {}x{}.", width, height));
    }
    return std::shared_ptr<Texture>(new Texture("RenderTarget", Source::Target, width, height));
}

std::shared_ptr<Texture> Texture::MakeBlank(std::string name, int width, int height, PixelFormat format) {
    std::shared_ptr<Texture> texture(new Texture(std::move(name), Source::Blank, width, height));
    texture->mFormat = format;
    return texture;
}

void Texture::Update(const PixelRect& area, const uint8_t* rows, int pitch) {
    if (area.IsEmpty()) return;
    const PixelRect whole{0, 0, mWidth, mHeight};
    if ((mSource != Source::Pixels && mSource != Source::Blank) || RectAroundBoth(area, whole) != whole) {
        throw std::out_of_range(fmt::format("That part of the texture '{}' can not be updated.", Name()));
    }
    if (mSource == Source::Blank) {
        Change& change = mUnsent.emplace_back(area, Bitmap(area.width, area.height, mFormat));
        CopyInto(change.pixels, {0, 0, area.width, area.height}, rows, pitch);
    } else {
        CopyInto(mPixels, area, rows, pitch);
        mChanged = mChanged.IsEmpty() ? area : RectAroundBoth(mChanged, area);
    }
    mRevision = Revision::NewContent();
    Revision::TouchPicture();
}

Bitmap Texture::ReadPixels() const {
    if (mSource == Source::Pixels) return mPixels;
    if (mSource == Source::File) return Bitmap::Decode(Files::Read(mPath));
    Bitmap pixels = mGl && Host().display ? Host().display->Gl().Read(*this) : Bitmap(mWidth, mHeight, mFormat);
    pixels.Unpremultiply();
    for (const Change& change : mUnsent) {
        CopyInto(pixels, change.area, change.pixels.bytes.data(), change.area.width * change.pixels.BytesPerPixel());
    }
    return pixels;
}

void Texture::LetGoOfAllBut(std::span<const Texture* const> held) {
    for (Texture* texture : std::vector(PerRun<ResidentPictures>().textures)) {
        if (std::ranges::find(held, texture) == held.end()) texture->LetGo();
    }
}

void Texture::HoldPrefetches() {
    PerRun<HeldPrefetches>().isHolding = true;
}

void Texture::StartHeldPrefetches() {
    HeldPrefetches& held = PerRun<HeldPrefetches>();
    held.isHolding = false;
    for (Texture* texture : std::exchange(held.textures, {})) texture->Prefetch();
}

void Texture::LetGoOfUndrawnPages() {
    const int64_t frame = Time::FrameCount();
    std::vector<Texture*>& resident = PerRun<ResidentPictures>().textures;
    // From the back, since each that goes leaves the list.
    for (size_t index = resident.size(); index-- > 0;) {
        Texture* texture = resident[index];
        if (texture->mGoesWhenUndrawn && frame - texture->mLastUsed > kUndrawnFrames) texture->LetGo();
    }
}

void Texture::LetGo() {
    // One still being decoded is about to be drawn, and a future from std::async would wait for it as it went. A
    // damaged file holds nothing.
    if (IsDecoding() || !mFailure.empty()) return;
    mDecoding = {};
    mBands = nullptr;
    mPixels = {};
    mGl.reset();
    mDensity = 0;
    std::erase(PerRun<ResidentPictures>().textures, this);
}

std::vector<Texture*> Texture::InBands() {
    std::vector<Texture*> textures;
    for (Texture* texture : PerRun<ResidentPictures>().textures) {
        if (texture->mBands) textures.push_back(texture);
    }
    return textures;
}

void Texture::NoteUse() {
    mLastUsed = Time::FrameCount();
}

void Texture::Prefetch() {
    NoteUse();
    if (mSource != Source::File || mGl) return;
    HeldPrefetches& held = PerRun<HeldPrefetches>();
    if (!held.isHolding) return RequestFile();
    if (std::ranges::find(held.textures, this) == held.textures.end()) held.textures.push_back(this);
}

bool Texture::IsReady() const {
    return (mGl && !mBands) || !IsDecoding();
}

void Texture::Wait() {
    const bool putOff =
        mDecoding.valid() && mDecoding.wait_for(std::chrono::seconds(0)) == std::future_status::deferred;
    if ((mGl && !mBands) || putOff) return;
    if (std::erase(PerRun<HeldPrefetches>().textures, this) > 0) RequestFile();
    TakeDecoded();
    if (!mFailure.empty()) throw AssetError(mFailure, mFailedFile);
}

void Texture::RequestFile() {
    const int density = mHasDenseFile && Rendering::CanvasPixelScale() > 1.01f ? 2 : 1;
    if (density == mDensity) return;
    if (mDensity == 0) PerRun<ResidentPictures>().textures.push_back(this);
    mDensity = density;
    const bool willBeSeen = Host().display && Host().display->IsLive();
    // The file of the other density replaces one that is shown, and comes whole: a smaller window gives back what the
    // denser pictures took.
    if (mBands) mBands->Hurry();
    const bool isLarge = int64_t{mWidth} * mHeight * density * density * 4 >= kLeastBytesInBands;
    mBands = willBeSeen && !mGl && isLarge ? std::make_shared<PictureBands>() : nullptr;
    // Its bands are all uploaded as it is first bound, after the picture has been compared with the one shown.
    if (mBands) mRevision = Revision::NewContent();
    mDecoding = std::async(willBeSeen ? std::launch::async : std::launch::deferred, DecodeForDrawing,
                           Files::Resolve(density == 2 ? DensePathOf(mPath) : mPath), mBands);
}

bool Texture::IsDecoding() const {
    return mDecoding.valid() && mDecoding.wait_for(std::chrono::seconds(0)) == std::future_status::timeout;
}

void Texture::TakeDecoded() {
    if (!mDecoding.valid()) return;
    // What is left of the bands is uploaded when it is next bound.
    if (mBands) mBands->Hurry();
    try {
        Decoded decoded = mDecoding.get();
        if (!mBands || !decoded.whole.bytes.empty()) mRevision = Revision::NewContent();
        if (!decoded.whole.bytes.empty()) mBands = nullptr;
        mPixels = std::move(decoded.whole);
        mOpaque = decoded.isOpaque;
    } catch (const AssetError& error) {
        mRevision = Revision::NewContent();
        // What came of its bands is not shown either.
        mBands = nullptr;
        mGl.reset();
        mFailedFile = mDensity == 2 ? DensePathOf(mPath) : mPath;
        mFailure = fmt::format("'{}': {}", mFailedFile, error.what());
    }
}

bool Texture::Refresh() {
    if (mSource != Source::File) return true;
    NoteUse();
    RequestFile();
    if (!mDecoding.valid()) return true;
    // Part of a picture that comes in bands is never shown: they are all uploaded as it is bound.
    if (mBands) return true;
    if (mGl && IsDecoding()) return false;
    TakeDecoded();
    if (!mFailure.empty()) Log::Error("{}", mFailure);
    return true;
}

}  // namespace Engine
