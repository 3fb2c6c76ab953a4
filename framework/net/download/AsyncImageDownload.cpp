/*
 * Loads pictures by address from memory, then from the file cache, then from the network, and
 * gives them to the images that asked. SetAsyncImage records a wish and starts Load; DownloadImage
 * starts the same Load just to fill the cache. Load keeps one run per address through mLoading and
 * serves the wishes at its end. Decoding and file work run on worker threads while the routines
 * poll once a frame, and sprites are made back in the routine.
 */
#include "framework/net/download/AsyncImageDownload.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Worker.h"
#include "engine/fields/Fields.h"
#include "engine/io/Files.h"
#include "engine/io/SafeFile.h"
#include "engine/net/Http.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/text/Utf8.h"
#include "engine/time/Time.h"
#include "engine/ui/graphics/Image.h"

namespace KF {

using namespace Engine;

ENGINE_COMPONENT(AsyncImageDownload);

namespace {

constexpr char kPlaceholderPicture[] = "placeholder";
constexpr double kImageTimeoutSeconds = 30;

std::string ImageCacheFolder() {
    return fmt::format("{}/ImageCache/", Files::kPersistentDataPath);
}

// Even and odd UTF-16 units feed separate sums, which wrap as unsigned numbers. The result names
// the cache file, so a change here would orphan the files already stored: "a" gives 372029373 and
// thus "372029373.png". The cast can make the number, and so the name, negative.
int32_t HashOfImageUrl(const std::string& url) {
    std::array<uint32_t, 2> sums{5381, 5381};
    const std::u16string units = Utf8::ToUtf16(url);
    for (size_t i = 0; units[i] != 0; ++i) sums[i % 2] = (sums[i % 2] * 33) ^ units[i];
    return static_cast<int32_t>(sums[0] + sums[1] * 1566083941U);
}

/// A picture larger than any screen shows is refused by its header alone.
Bitmap ReadCachedPicture(const std::filesystem::path& file) {
    return Bitmap::Decode(Files::ReadResolved(file), Bitmap::kMaxOutsideSide);
}

// Runs on a worker thread. Decoding comes first, so a reply that throws there never reaches the
// cache file.
Bitmap DecodeAndCachePicture(const std::string& encoded, const SafeFile& file) {
    Bitmap picture = Bitmap::Decode(encoded, Bitmap::kMaxOutsideSide);
    try {
        file.Replace(picture.EncodePng());
    } catch (const FileError&) {
        // The picture is shown all the same, and fetched again in the next run.
    }
    return picture;
}

/// Null, with a warning, when the worker has failed.
std::shared_ptr<Sprite> SpriteOfPicture(std::future<Bitmap>& decoding, const std::string& source) {
    try {
        // get() rethrows here whatever the worker threw, which is how a decoding error reaches the
        // catch below.
        return Sprite::Create(std::make_shared<Texture>(source, decoding.get()), Vec2(0));
    } catch (const std::runtime_error& error) {
        Log::Warning("The picture '{}' can not be used: {}", Printable(source), error.what());
        return nullptr;
    }
}

}  // namespace

AsyncImageDownload& AsyncImageDownload::GetInstance() {
    if (!_instance) {
        _instance = Node::Create("AsyncImageLoad").AddComponent<AsyncImageDownload>();
        _instance->Init();
    }
    return *_instance;
}

std::string AsyncImageDownload::CachePath(const std::string& url) {
    return fmt::format("{}{}.png", ImageCacheFolder(), HashOfImageUrl(url));
}

// Can run twice on one component, from GetInstance and from OnStart, so it keeps a placeholder
// that is already set.
void AsyncImageDownload::Init() {
    Guarded([] { Files::CreateFolder(ImageCacheFolder()); });
    if (!placeholder && Files::Exists(fmt::format("{}{}.png", Assets::kResources, kPlaceholderPicture))) {
        placeholder = Sprite::Create(Texture::Find(kPlaceholderPicture));
    }
}

void AsyncImageDownload::SetAsyncImage(const std::string& url, Image& image) {
    image.SetSprite(placeholder);
    std::erase_if(mWishes, [&](const Wish& wish) { return wish.image.Get() == &image; });
    mWishes.push_back({image, url});
    // If the address is already loading, this new routine ends at once and the running one serves
    // the wish, because it looks through mWishes only when it finishes.
    StartRoutine(Load(url, false));
}

// Ends when the load is over, whether or not it succeeded, and reports no outcome to the awaiter.
Routine AsyncImageDownload::DownloadImage(std::string url) {
    if (Files::Exists(CachePath(url))) co_return;
    // On this component, so that the load does not end with whoever awaits it.
    StartRoutine(Load(url, true));
    while (mLoading.contains(url)) co_await NextFrame();
}

void AsyncImageDownload::ListFields(Fields& fields) {
    fields("placeholder", placeholder);
}

// The address is taken by value because the routine lives on across frames, after the caller's
// string may be gone.
Routine AsyncImageDownload::Load(std::string url, bool fillCache) {
    if (!mLoading.insert(url).second) co_return;
    // A null sprite means "not loaded". A cached file that can't be decoded leaves it null, so the
    // fetch below still gets its turn.
    if (!mSprites[url] && Files::Exists(CachePath(url))) co_await LoadFromCache(url);
    // A picture already shown may have lost its file since, and only a fetch puts that back.
    if (!mSprites[url] || (fillCache && !Files::Exists(CachePath(url)))) co_await LoadFromNetwork(url);
    mLoading.erase(url);

    for (const Wish& wish : mWishes) {
        if (wish.url == url && wish.image && mSprites[url]) wish.image->SetSprite(mSprites[url]);
    }
    // Wishes are dropped after a failure too, so an image must ask again to get another try.
    std::erase_if(mWishes, [&](const Wish& wish) { return wish.url == url; });
}

Routine AsyncImageDownload::LoadFromCache(std::string url) {
    const std::string path = CachePath(url);
    Log::Info("getting local image: file:///{}", path);
    // The async policy starts the work now; a deferred task would not run until get().
    auto decoding = std::async(std::launch::async, &ReadCachedPicture, Files::Resolve(path));
    while (!HasFinished(decoding)) co_await NextFrame();
    mSprites[url] = SpriteOfPicture(decoding, path);
}

Routine AsyncImageDownload::LoadFromNetwork(std::string url) {
    Log::Info("downloading new image :{}{}", ImageCacheFolder(), HashOfImageUrl(url));
    Http http(HttpRequest{url});
    // The limit covers the whole transfer: one begun at 100 s is given up at 130 s, even if data
    // is still coming.
    const double deadline = Time::UnscaledNow() + kImageTimeoutSeconds;
    while (!http.IsDone() && Time::UnscaledNow() < deadline) co_await NextFrame();
    const std::string late = fmt::format("No whole reply came within {} s.", kImageTimeoutSeconds);
    if (const std::string error = http.IsDone() ? http.Error() : late; !error.empty()) {
        Log::Warning("The picture '{}' can not be fetched: {}", Printable(url), error);
        co_return;
    }
    auto decoding = std::async(std::launch::async, &DecodeAndCachePicture, http.TakeReply(), SafeFile(CachePath(url)));
    while (!HasFinished(decoding)) co_await NextFrame();
    // A failed fetch leaves an earlier sprite in place, which matters when only the lost file was
    // being replaced.
    if (auto sprite = SpriteOfPicture(decoding, url)) mSprites[url] = std::move(sprite);
}

}  // namespace KF
