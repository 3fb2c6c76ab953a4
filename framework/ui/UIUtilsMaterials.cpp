#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/files/AssetUtility.h"
#include "framework/ui/UIAssetCaches.h"

namespace KF::UIUtils {

using namespace Engine;

namespace {

constexpr char kGrayMaterialName[] = "GrayImage";
constexpr std::string_view kEmissionTexture = "_EmissionMap";

template <class T>
void LoadAndApply(std::string_view kind, const std::string& path, const std::string& assetName,
                  std::function<void(const std::shared_ptr<T>&)> apply) {
    LoadUIAsset<T>(kind, path, assetName, [=](const std::shared_ptr<T>& asset) {
        try {
            apply(asset);
        } catch (const std::exception&) {
            Log::Error("error = {}", assetName);
        }
    });
}

Material& Required(const std::shared_ptr<Material>& material) {
    if (!material) throw std::invalid_argument("There is no material.");
    return *material;
}

void ClearImageMaterial(Image& image) {
    std::erase(UIAssetCaches::Current().grayRequests, ImageRef(image));
    image.SetMaterial(nullptr);
}

}  // namespace

void ReplaceImageMaterial(ImageRef image, const std::string& materialPath, std::string_view rootName) {
    UIAssetCaches& caches = UIAssetCaches::Current();
    if (caches.GrayMaterial) return image->SetMaterial(caches.GrayMaterial);

    caches.grayRequests.push_back(image);
    const auto apply = [&caches](const std::shared_ptr<Material>& material) {
        if (!caches.GrayMaterial) caches.GrayMaterial = material;
        for (const ImageRef& waiting : std::exchange(caches.grayRequests, {})) {
            if (waiting) waiting->SetMaterial(caches.GrayMaterial);
        }
    };
    LoadAndApply<Material>("material", materialPath, AssetUtility::GetUIMaterialAsset(materialPath, rootName), apply);
}

void SetGray(ImageRef image, bool gray, std::string_view rootName) {
    if (!gray) return ClearImageMaterial(*image);
    if (!image->GetMaterial() || image->GetMaterial()->Name() != kGrayMaterialName) {
        ReplaceImageMaterial(image, kGrayMaterialName, rootName);
    }
}

void SetGray(const Node& root, bool gray, std::string_view rootName) {
    for (Image* image : root.GetComponentsInChildren<Image>(true)) {
        gray ? ReplaceImageMaterial(image, kGrayMaterialName, rootName) : ClearImageMaterial(*image);
    }
}

void ReplaceMaterialTexture(Handle<Renderer> renderer, int idx, const std::string& materialPath) {
    OutputTexture(materialPath,
                  [=](const auto& texture) { Required(renderer->SharedMaterials().at(idx)).SetMainTexture(texture); });
}

void ReplaceMaterialTexture(std::shared_ptr<Material> material, const std::string& materialPath) {
    OutputTexture(materialPath, [=](const auto& texture) { Required(material).SetMainTexture(texture); });
}

void ReplaceMaterialEmissionTexture(std::shared_ptr<Material> material, const std::string& emissionFile) {
    OutputTexture(emissionFile, [=](const auto& texture) { Required(material).SetTexture(kEmissionTexture, texture); });
}

void ReplaceMaterialEmissionTexture(Material& material, std::shared_ptr<Texture> mainTexture,
                                    std::shared_ptr<Texture> emissionTexture) {
    material.SetMainTexture(std::move(mainTexture));
    if (emissionTexture) material.SetTexture(kEmissionTexture, std::move(emissionTexture));
}

void ReplaceMaterial(const std::string& materialPath, MaterialCallback onSucceed) {
    OutputMaterial(materialPath, std::move(onSucceed), false);
}

void ReplaceMaterial(Handle<Renderer> renderer, int idx, const std::string& materialPath) {
    ReplaceMaterial(materialPath, [=](const auto& material) {
        Renderer::MaterialList materials = renderer->SharedMaterials();
        materials.at(idx) = material;
        renderer->SetSharedMaterials(std::move(materials));
    });
}

void OutputTexture(const std::string& texPath, TextureCallback callBack) {
    LoadAndApply<Texture>("texture2D", texPath, AssetUtility::GetTextureAsset(texPath, kTextureRoot),
                          std::move(callBack));
}

void OutputMaterial(const std::string& materialPath, MaterialCallback callBack, bool isOther) {
    if (!callBack) callBack = [](const auto&) {};
    LoadAndApply<Material>("material", materialPath, AssetUtility::GetMaterialAsset(materialPath, isOther),
                           std::move(callBack));
}

}  // namespace KF::UIUtils
