#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/time/Routine.h"

namespace Engine {
class Atlas;
class Camera;
class Component;
class Image;
class Material;
class Node;
class RawImage;
class Renderer;
class Sprite;
class SpriteRenderer;
class Text;
class Texture;
}  // namespace Engine

/// Puts pictures on images and renderers, by short paths. Each asset is loaded once; an element is disabled while it
/// waits, and shows the picture that it asked for last, in whichever order they arrive.
namespace KF::UIUtils {

using ImageRef = Engine::Handle<Engine::Image>;
using RendererRef = Engine::Handle<Engine::SpriteRenderer>;
// A callback may come after its caller is gone, so it captures a Handle and never a bare `this`.
using AtlasCallback = std::function<void(std::shared_ptr<Engine::Atlas>)>;
using SpriteCallback = std::function<void(const std::shared_ptr<Engine::Sprite>&)>;
using MaterialCallback = std::function<void(const std::shared_ptr<Engine::Material>&)>;
using TextureCallback = std::function<void(const std::shared_ptr<Engine::Texture>&)>;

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

// Pictures from the web, which are never cached. An empty address and a reply that is no picture are failures. After a
// failure the image stays disabled, unless a default picture is given.
void GetNetImage(const std::string& url, ImageRef uiImage, SpriteCallback onSucceed, std::function<void()> onFail,
                 bool isCenterPivot);
void GetNetImage(const std::string& url, ImageRef uiImage, const std::string& defaultImage, SpriteCallback onSucceed,
                 std::function<void()> onFail, bool isCenterPivot);
void GetNetImage(const std::string& url, ImageRef uiImage, const std::string& defaultAltas,
                 const std::string& defaultImage, SpriteCallback onSucceed, std::function<void()> onFail,
                 const std::string& rootName, bool isCenterPivot);

/// Drops what the element is waiting for, before it is given a picture some other way. It stays disabled if it was.
void CancelPending(const Engine::Component& element);

std::string FormatImagePath(std::string_view atlasPath, std::string_view imageName);
/// The sprite's size in pixels, whatever its pixels per unit. Does nothing without a sprite.
void SetNativeSize(Engine::Image& image);

/// The first material that is loaded this way is kept, and from then on given for every path.
void ReplaceImageMaterial(ImageRef image, const std::string& materialPath, std::string_view rootName);
void SetGray(ImageRef image, bool gray, std::string_view rootName);
/// Every image on and under the node, active or not.
void SetGray(const Engine::Node& root, bool gray, std::string_view rootName);

// Materials from Material/<path>.mat, and their textures from Texture/<path>.png.
void ReplaceMaterialTexture(Engine::Handle<Engine::Renderer> renderer, int idx, const std::string& materialPath);
void ReplaceMaterialTexture(std::shared_ptr<Engine::Material> material, const std::string& materialPath);
void ReplaceMaterialEmissionTexture(std::shared_ptr<Engine::Material> material, const std::string& emissionFile);
/// A null emission texture leaves the old one.
void ReplaceMaterialEmissionTexture(Engine::Material& material, std::shared_ptr<Engine::Texture> mainTexture,
                                    std::shared_ptr<Engine::Texture> emissionTexture);
void ReplaceMaterial(const std::string& materialPath, MaterialCallback onSucceed);
void ReplaceMaterial(Engine::Handle<Engine::Renderer> renderer, int idx, const std::string& materialPath);
void OutputTexture(const std::string& texPath, TextureCallback callBack);
/// With `isOther` the path starts at the resources folder.
void OutputMaterial(const std::string& materialPath, MaterialCallback callBack, bool isOther);

// Screenshots, saved as CacheImage/<name>.png in the read-write folder. Rectangles are in screen pixels.
/// Of the node's rectangle, when the frame has ended.
Engine::Routine CaptureScreenShot(Engine::Handle<Engine::Node> rectT, std::string name);
std::shared_ptr<Engine::Texture> CaptureScreenShot(const Engine::Rect& rect, const std::string& name);
std::shared_ptr<Engine::Texture> CaptureScreenShot(const Engine::Rect& rect, bool save, const std::string& name);
/// Of what that camera alone sees.
std::shared_ptr<Engine::Texture> CaptureCamera(Engine::Camera& camera, const Engine::Rect& rect,
                                               const std::string& name);
Engine::Rect GetScreenCoordinates(const Engine::Node& uiElement, const Engine::Camera& watchCamera);

/// How much taller than 1920 pixels the screen is; at least 1.
float GetHeightScale();
/// Sorts the particles under `target` at `zOrder` above the canvas that `transform` is on.
void SetParticleOrder(const Engine::Node& transform, const Engine::Node& target, int zOrder);
void SetParticleOrder(const Engine::Node& target, int targerOrder, int zOrder);
/// The sum of the characters' advances; with `isSplit`, of the first line only.
float GetTextWidth(const Engine::Text* text, bool isSplit);

/// Forgets the sprites, the atlases and the grey material.
void Init();
/// Forgets everything, and drops the requests that are waiting.
void CleanCache();

}  // namespace KF::UIUtils
