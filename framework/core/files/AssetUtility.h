#pragma once

#include <string>
#include <string_view>

#include "framework/core/KFLoadType.h"

namespace KF {

/// The path of every kind of asset, so that the folders and extensions are written in one place.
class AssetUtility {
public:
    using Name = std::string_view;

    static std::string GetConfigAsset(Name assetName, KFLoadType loadType);
    static std::string GetDataTableAsset(Name assetName, KFLoadType loadType);
    /// In the folder of the current language.
    static std::string GetDictionaryAsset(Name assetName, KFLoadType loadType);
    static std::string GetFontAsset(Name assetName);
    static std::string GetSceneAsset(Name assetName);
    static std::string GetSoundAsset(Name assetName, Name format);
    static std::string GetEntityAsset(Name assetName, bool isCust = false);
    /// Without a module the form lies in the UI folder, whatever the root.
    static std::string GetUIFormAsset(Name assetName, Name moduleName, Name rootName);
    static std::string GetUISpriteAsset(Name assetName, Name moduleName, Name rootName);
    static std::string GetUIAsset(Name assetName, Name rootName);
    static std::string GetUIFullPathAsset(Name assetName, Name rootName);
    static std::string GetModuleFullPathAsset(Name assetName, Name rootName);
    static std::string GetMaterialAsset(Name assetName, bool isOther = false);
    static std::string GetUIMaterialAsset(Name assetName, Name rootName);
    static std::string GetTextureAsset(Name assetName, Name rootName);
    static std::string GetMouldAsset(Name assetName, Name rootName);
    static std::string GetEffectMouldAsset(Name assetName);
    /// In the folder named by what precedes the name's first '_'.
    static std::string GetAtlasAsset(Name assetName, Name rootName);
    static std::string GetModelAsset(Name assetName, Name rootName);
    static std::string GetAnimationAsset(Name assetName, Name rootName);
    static std::string GetAssetFile(Name assetName);
    static std::string GetHotfixDLLAsset(Name assetName);
};

}  // namespace KF
