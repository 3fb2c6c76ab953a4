#include <future>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Worker.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/graphics/Image.h"
#include "framework/net/NetService.h"
#include "framework/ui/UIAssetCaches.h"

namespace KF::UIUtils {

using namespace Engine;

namespace {

/// On a worker. A picture larger than any screen shows is refused by its header alone.
Bitmap DecodeDownloadedPicture(std::string encoded) {
    return Bitmap::Decode(encoded, Bitmap::kMaxOutsideSide);
}

/// One picture on its way from the web.
struct NetImageRequest {
    int number = 0;
    SpriteCallback onSucceed;
    std::function<void()> onFail;
    std::function<void(ImageRef)> showDefault;
    bool isCenterPivot = false;
    std::string url;

    /// Null when the image has gone, or has asked for another picture since.
    ImageRef TakeImage() const {
        const auto waiting = UIAssetCaches::Current().netRequests.extract(number);
        return waiting ? waiting.mapped() : nullptr;
    }

    void Fail() const {
        if (onFail) Guarded(onFail);
        if (const ImageRef image = TakeImage(); image && showDefault) showDefault(image);
    }

    void Show(std::future<Bitmap>& decoding) const {
        std::shared_ptr<Sprite> sprite;
        try {
            sprite = Sprite::Create(std::make_shared<Texture>(std::string(), decoding.get()),
                                    Vec2(isCenterPivot ? 0.5f : 0));
        } catch (const std::runtime_error& error) {
            Log::Warning("The picture '{}' can not be used: {}", Printable(url), error.what());
            return Fail();
        }
        if (const ImageRef image = TakeImage()) {
            image->SetSprite(sprite);
            image->SetEnabled(true);
        }
        if (onSucceed) onSucceed(sprite);
    }
};

/// The picture is decoded on a worker, and shown in the first frame after it is done: no frame waits for it.
Routine ShowWhenDecoded(NetImageRequest request, std::string encoded) {
    auto decoding = std::async(std::launch::async, &DecodeDownloadedPicture, std::move(encoded));
    while (!HasFinished(decoding)) co_await NextFrame();
    request.Show(decoding);
}

void DownloadImage(const std::string& url, ImageRef image, NetImageRequest request) {
    UIAssetCaches& caches = UIAssetCaches::Current();
    request.number = ++caches.lastNetRequest;
    if (image) {
        CancelPending(*image);
        image->SetEnabled(false);
        caches.netRequests[request.number] = image;
    }
    if (url.empty()) return request.Fail();
    request.url = url;
    const auto receive = [request](const auto& reply) {
        StartRoutine(UIAssetCaches::Current().loads, ShowWhenDecoded(request, reply.ResponseBytes));
    };
    NetService::Instance().CustomRequest({url, receive, [request](const auto&) { request.Fail(); }});
}

}  // namespace

void GetNetImage(const std::string& url, ImageRef uiImage, SpriteCallback onSucceed, std::function<void()> onFail,
                 bool isCenterPivot) {
    DownloadImage(url, uiImage, {0, std::move(onSucceed), std::move(onFail), {}, isCenterPivot});
}

void GetNetImage(const std::string& url, ImageRef uiImage, const std::string& defaultImage, SpriteCallback onSucceed,
                 std::function<void()> onFail, bool isCenterPivot) {
    const auto showDefault = [=](ImageRef image) { ReplaceUIImage(image, defaultImage, false, PathStyle::UISprite); };
    DownloadImage(url, uiImage, {0, std::move(onSucceed), std::move(onFail), showDefault, isCenterPivot});
}

void GetNetImage(const std::string& url, ImageRef uiImage, const std::string& defaultAltas,
                 const std::string& defaultImage, SpriteCallback onSucceed, std::function<void()> onFail,
                 const std::string& rootName, bool isCenterPivot) {
    const auto showDefault = [=](ImageRef image) {
        ReplaceImageInAtlas(image, defaultAltas, defaultImage, false, rootName);
    };
    DownloadImage(url, uiImage, {0, std::move(onSucceed), std::move(onFail), showDefault, isCenterPivot});
}

}  // namespace KF::UIUtils
