#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/ui/UIUtils.h"

namespace Engine {
class Material;
class Texture;
}  // namespace Engine

namespace KF::UIUtils {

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
    /// Owns the loads under way.
    Engine::Scope loads;
};

}  // namespace KF::UIUtils
