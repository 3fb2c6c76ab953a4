#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/core/Managers.h"
#include "app/resource/ResourceComponent.h"
#include "engine/core/Log.h"
#include "framework/ui/UIUtils.h"

namespace KF::UIUtils {

constexpr std::string_view kTextureRoot = "Texture";

/// A request that waits for an atlas or a picture.
struct OnImageLoadTask {
    ImageRef Img;
    RendererRef Renderer;
    bool SetNativeSize = false;
    std::string AtlasImageName;
    UIUtils::AtlasCallback AtlasCallback;
    UIUtils::SpriteCallback SpriteCallback;
};

/// What the source files of UIUtils share.
struct UIAssetCaches {
    struct TextureRequest {
        Engine::Handle<Engine::RawImage> rawImage;
        std::string imagePath;
    };

    static UIAssetCaches& Current();

    std::map<std::string, std::shared_ptr<Engine::Atlas>, std::less<>> AtlasDict;
    /// Null for a name that its atlas lacks.
    std::map<std::string, std::shared_ptr<Engine::Sprite>> SpriteDict;
    std::map<std::string, std::shared_ptr<Engine::Texture>> TextureDict;
    std::shared_ptr<Engine::Material> GrayMaterial;

    /// By atlas or picture path. A load that has failed keeps its queue, and so is not tried again.
    std::map<std::string, std::vector<OnImageLoadTask>> OnLoadTask;
    std::vector<TextureRequest> textureRequests;
    /// The images that wait for a download, by its number.
    std::map<int, ImageRef> netRequests;
    int lastNetRequest = 0;
    std::vector<ImageRef> grayRequests;
    /// Owns the loads under way.
    Engine::Scope loads;
};

/// A failure is logged; `kind` and `path` say what was asked for.
template <class T>
void LoadUIAsset(std::string_view kind, const std::string& path, const std::string& assetName,
                 std::function<void(const std::shared_ptr<T>&)> onLoaded) {
    const auto onFailed = [=](const std::string& message) {
        Engine::Log::Error("Can not load {} '{}' from '{}' with error message '{}'.", kind, path, assetName, message);
    };
    App::Managers::Get<App::ResourceComponent>().LoadAsset<T>(UIAssetCaches::Current().loads, assetName,
                                                              std::move(onLoaded), onFailed);
}

}  // namespace KF::UIUtils
