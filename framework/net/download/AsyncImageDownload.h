#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

namespace KF {

/// Shows remote pictures in images, and keeps each good one as a PNG file on the device.
class AsyncImageDownload : public Engine::Component {
public:
    /// Makes its own top-level node on first use.
    static AsyncImageDownload& GetInstance();
    /// The device path of an address's file.
    static std::string CachePath(const std::string& url);

    void Init();
    /// Shows the placeholder at once, and the picture when it has come. After a failure the placeholder stays.
    void SetAsyncImage(const std::string& url, Engine::Image& image);
    /// Only fills the cache.
    Engine::Routine DownloadImage(std::string url);

    void ListFields(Engine::Fields& fields) override;

    /// May be null.
    std::shared_ptr<Engine::Sprite> placeholder;

protected:
    void OnStart() override { Init(); }

private:
    struct Wish {
        Engine::Handle<Engine::Image> image;
        std::string url;
    };

    /// Gets the address's sprite, unless that is already under way, and gives it to the images that wait for it.
    /// With `fillCache`, a sprite in memory whose file is gone is fetched again.
    Engine::Routine Load(std::string url, bool fillCache);
    Engine::Routine LoadFromCache(std::string url);
    Engine::Routine LoadFromNetwork(std::string url);

    static inline Engine::Handle<AsyncImageDownload> _instance;

    std::map<std::string, std::shared_ptr<Engine::Sprite>> mSprites;
    std::set<std::string> mLoading;
    /// At most one for each image, so that a slow picture never covers one that was asked for later.
    std::vector<Wish> mWishes;
};

}  // namespace KF
