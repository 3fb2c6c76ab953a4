#include "framework/ui/UIUtils.h"

#include "engine/core/PerRun.h"
#include "engine/render/Atlas.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "framework/core/KFConstant.h"
#include "framework/core/KFDebug.h"
#include "framework/core/files/AssetUtility.h"
#include "framework/ui/UIAssetCaches.h"

namespace KF::UIUtils {

using namespace Engine;
using KFConstant::Standard::PATH_Modules;
using KFConstant::Standard::PATH_UI;

namespace {

UIAssetCaches& Caches() {
    return UIAssetCaches::Current();
}

/// Null for a task that only has a callback, or whose element has gone.
Component* ElementOf(const OnImageLoadTask& task) {
    if (task.Img) return task.Img.Get();
    return task.Renderer.Get();
}

void ShowSprite(const OnImageLoadTask& task, const std::shared_ptr<Sprite>& sprite) {
    if (task.Img) {
        task.Img->SetSprite(sprite);
        if (task.SetNativeSize) SetNativeSize(*task.Img);
    } else if (task.Renderer) {
        const Vec2 size = task.Renderer->Size();
        task.Renderer->SetSprite(sprite);
        if (!task.SetNativeSize) task.Renderer->SetSize(size);
    }
    if (Component* element = ElementOf(task)) element->SetEnabled(true);
    if (task.SpriteCallback) task.SpriteCallback(sprite);
}

/// True when it is the first to wait for that asset, and so has to start the load.
bool JoinQueue(const std::string& loadKey, OnImageLoadTask task) {
    if (Component* element = ElementOf(task)) element->SetEnabled(false);
    const auto [queue, isNew] = Caches().OnLoadTask.try_emplace(loadKey);
    queue->second.push_back(std::move(task));
    return isNew;
}

/// One task at a time, so that a callback's own request still supersedes those further back.
void ServeQueue(const std::string& loadKey, const std::function<void(const OnImageLoadTask&)>& serve) {
    auto& queues = Caches().OnLoadTask;
    for (auto queue = queues.find(loadKey); queue != queues.end(); queue = queues.find(loadKey)) {
        if (queue->second.empty()) {
            queues.erase(queue);
            return;
        }
        const OnImageLoadTask task = std::move(queue->second.front());
        queue->second.erase(queue->second.begin());
        Guarded([&] { serve(task); });
    }
}

void ShowFromAtlas(const OnImageLoadTask& task, const Atlas& atlas, std::string_view atlasPath) {
    const std::shared_ptr<Sprite> sprite = atlas.GetSprite(task.AtlasImageName);
    Caches().SpriteDict[FormatImagePath(atlasPath, task.AtlasImageName)] = sprite;
    ShowSprite(task, sprite);
}

void RequestFromAtlas(OnImageLoadTask task, std::string_view caller, std::string_view atlasPath,
                      std::string_view rootName) {
    const Component* element = ElementOf(task);
    if (!element) return KFDebug::Error(fmt::format("{} obj is null,{}-{}", caller, atlasPath, task.AtlasImageName));
    CancelPending(*element);

    const auto& sprites = Caches().SpriteDict;
    const auto& atlases = Caches().AtlasDict;
    if (atlasPath.empty() && task.AtlasImageName.empty()) {
        ShowSprite(task, nullptr);
    } else if (const auto sprite = sprites.find(FormatImagePath(atlasPath, task.AtlasImageName));
               sprite != sprites.end()) {
        ShowSprite(task, std::shared_ptr(sprite->second));
    } else if (const auto atlas = atlases.find(atlasPath); atlas != atlases.end()) {
        ShowFromAtlas(task, *atlas->second, atlasPath);
    } else if (JoinQueue(std::string(atlasPath), std::move(task))) {
        LoadAtlas(std::string(atlasPath), rootName);
    }
}

void RequestSingle(OnImageLoadTask task, std::string_view caller, const std::string& imagePath, PathStyle pathStyle) {
    const Component* element = ElementOf(task);
    if (!element) return KFDebug::Error(fmt::format("{} obj is null,{}", caller, imagePath));
    CancelPending(*element);

    const auto& sprites = Caches().SpriteDict;
    if (const auto sprite = sprites.find(imagePath); sprite != sprites.end()) {
        Guarded([&] { ShowSprite(task, std::shared_ptr(sprite->second)); });
    } else if (JoinQueue(imagePath, std::move(task))) {
        LoadSprite(imagePath, pathStyle);
    }
}

struct AtlasPicturePath {
    explicit AtlasPicturePath(std::string_view imagePath) {
        if (imagePath.empty()) return;
        const size_t slash = imagePath.rfind('/');
        if (slash == std::string_view::npos) {
            throw std::invalid_argument(fmt::format("The picture path '{}' names no atlas.", imagePath));
        }
        atlas = imagePath.substr(0, slash);
        name = imagePath.substr(slash + 1);
    }

    std::string_view atlas;
    std::string_view name;
};

std::string SinglePictureAsset(const std::string& imagePath, PathStyle pathStyle) {
    switch (pathStyle) {
        case PathStyle::UISprite: return AssetUtility::GetUISpriteAsset(imagePath, "", PATH_UI);
        case PathStyle::Texture: return AssetUtility::GetTextureAsset(imagePath, kTextureRoot);
        case PathStyle::UIFullPath: return AssetUtility::GetUIFullPathAsset(imagePath, PATH_UI);
        case PathStyle::ModuleFullPath: return AssetUtility::GetModuleFullPathAsset(imagePath, PATH_Modules);
        default: return imagePath;
    }
}

}  // namespace

UIAssetCaches& UIAssetCaches::Current() {
    return PerRun<UIAssetCaches>();
}

void ReplaceImageInAtlas(ImageRef image, std::string_view imagePath, bool setNativeSize) {
    const AtlasPicturePath path(imagePath);
    ReplaceImageInAtlas(image, path.atlas, path.name, setNativeSize, PATH_UI);
}

void ReplaceImageInAtlas(ImageRef image, std::string_view atlasPath, std::string_view imageName, bool setNativeSize,
                         std::string_view rootName) {
    RequestFromAtlas({.Img = image, .SetNativeSize = setNativeSize, .AtlasImageName = std::string(imageName)},
                     "ReplaceImageInAtlas", atlasPath, rootName);
}

void ReplaceImageInMAtlas(ImageRef image, std::string_view imagePath, bool setNativeSize) {
    ReplaceImageAtlasInModules(image, imagePath, setNativeSize);
}

void ReplaceImageAtlasInModules(ImageRef image, std::string_view imagePath, bool setNativeSize) {
    const AtlasPicturePath path(imagePath);
    ReplaceImageAtlasInModules(image, path.atlas, path.name, setNativeSize);
}

void ReplaceImageAtlasInModules(ImageRef image, std::string_view atlasPath, std::string_view imageName,
                                bool setNativeSize) {
    ReplaceImageInAtlas(image, atlasPath, imageName, setNativeSize, PATH_Modules);
}

void ReplaceSpriteRendererInAtlas(RendererRef renderer, std::string_view imagePath, bool setNativeSize) {
    const AtlasPicturePath path(imagePath);
    ReplaceSpriteRendererInAtlas(renderer, path.atlas, path.name, setNativeSize, PATH_UI);
}

void ReplaceSpriteRendererInAtlas(RendererRef renderer, std::string_view atlasPath, std::string_view imageName,
                                  bool setNativeSize, std::string_view rootName) {
    RequestFromAtlas({.Renderer = renderer, .SetNativeSize = setNativeSize, .AtlasImageName = std::string(imageName)},
                     "ReplaceSpriteRendererInAtlas", atlasPath, rootName);
}

void ReplaceSpriteRendererInMAtlas(RendererRef renderer, std::string_view imagePath, bool setNativeSize) {
    const AtlasPicturePath path(imagePath);
    ReplaceSpriteAtlasInModules(renderer, path.atlas, path.name, setNativeSize);
}

void ReplaceSpriteAtlasInModules(RendererRef renderer, std::string_view atlasPath, std::string_view imageName,
                                 bool setNativeSize) {
    ReplaceSpriteRendererInAtlas(renderer, atlasPath, imageName, setNativeSize, PATH_Modules);
}

void ReplaceAtlas(const std::string& atlasPath, AtlasCallback callback) {
    ReplaceAtlasByRootName(atlasPath, std::move(callback), PATH_UI);
}

void ReplaceAtlas2(const std::string& atlasPath, AtlasCallback callback) {
    ReplaceAtlasByRootName(atlasPath, std::move(callback), PATH_Modules);
}

void ReplaceAtlasByRootName(const std::string& atlasPath, AtlasCallback callback, std::string_view rootName) {
    const auto& atlases = Caches().AtlasDict;
    if (const auto atlas = atlases.find(atlasPath); atlas != atlases.end()) {
        callback(atlas->second);
    } else if (JoinQueue(atlasPath, {.AtlasCallback = std::move(callback)})) {
        LoadAtlas(atlasPath, rootName);
    }
}

void LoadAtlas(const std::string& atlasPath, std::string_view rootName) {
    const auto onLoaded = [atlasPath](const std::shared_ptr<Atlas>& atlas) {
        Caches().AtlasDict[atlasPath] = atlas;
        ServeQueue(atlasPath, [&](const OnImageLoadTask& task) {
            task.AtlasCallback ? task.AtlasCallback(atlas) : ShowFromAtlas(task, *atlas, atlasPath);
        });
    };
    LoadUIAsset<Atlas>("Atlas", atlasPath, AssetUtility::GetAtlasAsset(atlasPath, rootName), onLoaded);
}

void ReplaceUIImage(ImageRef image, const std::string& imagePath, bool setNativeSize, PathStyle pathStyle,
                    SpriteCallback callBack) {
    RequestSingle({.Img = image, .SetNativeSize = setNativeSize, .SpriteCallback = std::move(callBack)},
                  "ReplaceUIImage", imagePath, pathStyle);
}

void ReplaceModuleImage(ImageRef image, const std::string& imagePath, bool setNativeSize, PathStyle pathStyle,
                        SpriteCallback callBack) {
    RequestSingle({.Img = image, .SetNativeSize = setNativeSize, .SpriteCallback = std::move(callBack)},
                  "ReplaceModuleImage", imagePath, pathStyle);
}

void ReplaceSpriteRenderer(RendererRef renderer, const std::string& imagePath, bool setNativeSize, PathStyle pathStyle,
                           SpriteCallback callBack) {
    RequestSingle({.Renderer = renderer, .SetNativeSize = setNativeSize, .SpriteCallback = std::move(callBack)},
                  "ReplaceSpriteRenderer", imagePath, pathStyle);
}

void LoadSprite(const std::string& imagePath, PathStyle pathStyle) {
    const auto onLoaded = [imagePath](const std::shared_ptr<Texture>& texture) {
        const std::shared_ptr<Sprite> sprite = Sprite::Create(texture);
        Caches().SpriteDict[imagePath] = sprite;
        // Each task on its own: those behind a callback that fails are still served.
        ServeQueue(imagePath, [&](const OnImageLoadTask& task) {
            try {
                ShowSprite(task, sprite);
            } catch (const std::exception& failure) {
                Log::Error("asset:{1}\nasset as Sprite:{2}\n UpdataImageError = {0}", failure.what(), texture->Name(),
                           sprite->Name());
            }
        });
    };
    LoadUIAsset<Texture>("Image", imagePath, SinglePictureAsset(imagePath, pathStyle), onLoaded);
}

void ReplaceRawImageInTextures(Handle<RawImage> rawImage, const std::string& imagePath) {
    CancelPending(*rawImage);
    UIAssetCaches& caches = Caches();
    if (const auto texture = caches.TextureDict.find(imagePath); texture != caches.TextureDict.end()) {
        return rawImage->SetTexture(texture->second);
    }
    caches.textureRequests.push_back({rawImage, imagePath});
    const auto onLoaded = [&caches, imagePath](const std::shared_ptr<Texture>& texture) {
        caches.TextureDict[imagePath] = texture;
        for (const auto& request : caches.textureRequests) {
            if (request.rawImage && request.imagePath == imagePath) request.rawImage->SetTexture(texture);
        }
        std::erase_if(caches.textureRequests, [&](const auto& request) { return request.imagePath == imagePath; });
    };
    LoadUIAsset<Texture>("texture2D", imagePath, AssetUtility::GetTextureAsset(imagePath, kTextureRoot), onLoaded);
}

void CancelPending(const Component& element) {
    for (auto& [loadKey, queue] : Caches().OnLoadTask) {
        for (OnImageLoadTask& task : queue) {
            if (ElementOf(task) != &element) continue;
            task.Img = nullptr;
            task.Renderer = nullptr;
        }
        std::erase_if(queue,
                      [](const auto& task) { return !ElementOf(task) && !task.AtlasCallback && !task.SpriteCallback; });
    }
    std::erase_if(Caches().textureRequests, [&](const auto& request) { return request.rawImage.Get() == &element; });
    std::erase_if(Caches().netRequests, [&](const auto& request) { return request.second.Get() == &element; });
}

std::string FormatImagePath(std::string_view atlasPath, std::string_view imageName) {
    return fmt::format("{}/{}", atlasPath, imageName);
}

void SetNativeSize(Image& image) {
    if (!image.GetSprite()) return;
    image.SetNativeSize();
    const float scale = image.GetSprite()->PixelsPerUnit() / Sprite::kDefaultPixelsPerUnit;
    if (scale != 1) image.GetRect().SetSize(image.GetRect().Size() * scale);
}

void Init() {
    Caches().SpriteDict.clear();
    Caches().AtlasDict.clear();
    Caches().GrayMaterial = nullptr;
}

void CleanCache() {
    Init();
    Caches().TextureDict.clear();
    Caches().OnLoadTask.clear();
    Caches().textureRequests.clear();
    Caches().netRequests.clear();
    Caches().grayRequests.clear();
    Caches().loads.Reset();
}

}  // namespace KF::UIUtils
