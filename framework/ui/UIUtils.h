#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Handle.h"

namespace Engine {
class Atlas;
class Component;
class Image;
class RawImage;
class Sprite;
class SpriteRenderer;
}  // namespace Engine

/// Puts pictures on images and renderers, by short paths. Each asset is loaded once; an element is disabled while it
/// waits, and shows the picture that it asked for last, in whichever order they arrive.
namespace KF::UIUtils {

using ImageRef = Engine::Handle<Engine::Image>;
using RendererRef = Engine::Handle<Engine::SpriteRenderer>;
// A callback may come after its caller is gone, so it captures a Handle and never a bare `this`.
using AtlasCallback = std::function<void(std::shared_ptr<Engine::Atlas>)>;
using SpriteCallback = std::function<void(const std::shared_ptr<Engine::Sprite>&)>;

constexpr char SkillAtlas[] = "SkillAtlas";
constexpr char SkinIconAtlas[] = "SkinIconAtlas";
constexpr char TaskIconAtlas[] = "TaskIconAtlas";
constexpr char StoreAtlas[] = "StoreAtlas";
constexpr char GemIconAtlas[] = "GemIconAtlas";

/// How the path of a single picture becomes an asset's.
enum class PathStyle {
    AsGiven,
    /// UI/<path>.png
    UISprite,
    /// Texture/<path>.png
    Texture,
    /// UI/<path>
    UIFullPath,
    /// Modules/<path>
    ModuleFullPath,
};

// Atlas pictures. `imagePath` is "<atlas>/<sprite>"; an empty one takes the picture away. The root is "UI", or
// "Modules" where the name says so. A renderer keeps its size unless it asks for the native one.
void ReplaceImageInAtlas(ImageRef image, std::string_view imagePath, bool setNativeSize = false);
void ReplaceImageInAtlas(ImageRef image, std::string_view atlasPath, std::string_view imageName, bool setNativeSize,
                         std::string_view rootName);
void ReplaceImageInMAtlas(ImageRef image, std::string_view imagePath, bool setNativeSize = false);
void ReplaceImageAtlasInModules(ImageRef image, std::string_view imagePath, bool setNativeSize = false);
void ReplaceImageAtlasInModules(ImageRef image, std::string_view atlasPath, std::string_view imageName,
                                bool setNativeSize);
void ReplaceSpriteRendererInAtlas(RendererRef renderer, std::string_view imagePath, bool setNativeSize = false);
void ReplaceSpriteRendererInAtlas(RendererRef renderer, std::string_view atlasPath, std::string_view imageName,
                                  bool setNativeSize, std::string_view rootName);
void ReplaceSpriteRendererInMAtlas(RendererRef renderer, std::string_view imagePath, bool setNativeSize = false);
void ReplaceSpriteAtlasInModules(RendererRef renderer, std::string_view atlasPath, std::string_view imageName,
                                 bool setNativeSize);

// Whole atlases. One that is loaded is handed over before the call returns.
/// Under "UI".
void ReplaceAtlas(const std::string& atlasPath, AtlasCallback callback);
/// Under "Modules".
void ReplaceAtlas2(const std::string& atlasPath, AtlasCallback callback);
void ReplaceAtlasByRootName(const std::string& atlasPath, AtlasCallback callback, std::string_view rootName);
void LoadAtlas(const std::string& atlasPath, std::string_view rootName);

// Single pictures. The callback comes even when the element has gone, or has asked for another, in the meantime.
void ReplaceUIImage(ImageRef image, const std::string& imagePath, bool setNativeSize, PathStyle pathStyle,
                    SpriteCallback callBack = {});
void ReplaceModuleImage(ImageRef image, const std::string& imagePath, bool setNativeSize, PathStyle pathStyle,
                        SpriteCallback callBack = {});
void ReplaceSpriteRenderer(RendererRef renderer, const std::string& imagePath, bool setNativeSize, PathStyle pathStyle,
                           SpriteCallback callBack = {});
void LoadSprite(const std::string& imagePath, PathStyle pathStyle);

/// From Texture/<imagePath>.png. The element keeps its old texture while it waits.
void ReplaceRawImageInTextures(Engine::Handle<Engine::RawImage> rawImage, const std::string& imagePath);

/// Drops what the element is waiting for, before it is given a picture some other way. It stays disabled if it was.
void CancelPending(const Engine::Component& element);

std::string FormatImagePath(std::string_view atlasPath, std::string_view imageName);
/// The sprite's size in pixels, whatever its pixels per unit. Does nothing without a sprite.
void SetNativeSize(Engine::Image& image);

/// Forgets the sprites, the atlases and the grey material.
void Init();
/// Forgets everything, and drops the requests that are waiting.
void CleanCache();

}  // namespace KF::UIUtils
