/*
 * Builds asset paths as text and never touches the disk, so a wrong name shows up only when the
 * path is used. Nearly all paths go through InResources, which puts the resource root before a
 * formatted remainder; configs alone have a fixed root of their own. Several methods forward to a
 * more general one, so a change to GetUIAsset also moves textures and sprites without a module.
 * Apart from the current language, which dictionary paths read at each call, the result depends on
 * the arguments alone.
 */
#include "framework/core/files/AssetUtility.h"

#include <fmt/format.h>

#include "app/localization/LocalizationComponent.h"
#include "engine/io/Asset.h"
#include "framework/core/GameEntryBase.h"

namespace KF {
namespace {

// The root is joined outside the format string and without a separator, so it has to bring its own
// trailing '/'. The format is checked against the arguments at compile time.
template <class... Args>
std::string InResources(fmt::format_string<Args...> format, Args&&... args) {
    return std::string(Engine::Assets::kResources) + fmt::format(format, std::forward<Args>(args)...);
}

}  // namespace

std::string AssetUtility::GetConfigAsset(Name assetName, KFLoadType loadType) {
    // Text alone is told apart here: Json gives "bytes", as the binary type does.
    return fmt::format("Assets/GameMain/Configs/{}.{}", assetName, loadType == KFLoadType::Text ? "txt" : "bytes");
}

std::string AssetUtility::GetDataTableAsset(Name assetName, KFLoadType loadType) {
    return loadType == KFLoadType::Text ? InResources("DataTables/Txt/{}.txt", assetName)
                                        : InResources("DataTables/Bytes/{}.bytes", assetName);
}

std::string AssetUtility::GetDictionaryAsset(Name assetName, KFLoadType loadType) {
    // "bytes" stands unless one of the two tests below replaces it, so a load type without a test
    // of its own falls back to it.
    Name extension = "bytes";
    if (loadType == KFLoadType::Text) extension = "xml";
    if (loadType == KFLoadType::Json) extension = "json";
    // Needs GameEntryBase::Localization to be set. A path built before a change of language keeps
    // the old folder and has to be asked for again.
    const Name language = App::LanguageName(GameEntryBase::Localization->GetLanguage());
    return InResources("Localization/{}/Dictionaries/{}.{}", language, assetName, extension);
}

std::string AssetUtility::GetFontAsset(Name assetName) {
    return InResources("Fonts/{}.ttf", assetName);
}

std::string AssetUtility::GetSceneAsset(Name assetName) {
    return InResources("Scenes/{}.xml", assetName);
}

std::string AssetUtility::GetSoundAsset(Name assetName, Name format) {
    return InResources("Sounds/{}.{}", assetName, format);
}

// With isCust the "Entity/" folder is left out and the name brings its own: "Boss" gives
// "Entity/Boss.xml", while "Raid/Boss" with isCust gives "Raid/Boss.xml".
std::string AssetUtility::GetEntityAsset(Name assetName, bool isCust) {
    return InResources("{}{}.xml", isCust ? "" : "Entity/", assetName);
}

std::string AssetUtility::GetUIFormAsset(Name assetName, Name moduleName, Name rootName) {
    return moduleName.empty() ? InResources("UI/{}.xml", assetName)
                              : InResources("{}/{}/Moulds/{}.xml", rootName, moduleName, assetName);
}

std::string AssetUtility::GetUISpriteAsset(Name assetName, Name moduleName, Name rootName) {
    return moduleName.empty() ? GetUIAsset(assetName, rootName)
                              : InResources("{}/{}/Sprites/{}.png", rootName, moduleName, assetName);
}

std::string AssetUtility::GetUIAsset(Name assetName, Name rootName) {
    return InResources("{}/{}.png", rootName, assetName);
}

// Adds no extension, so the name must already carry it.
std::string AssetUtility::GetUIFullPathAsset(Name assetName, Name rootName) {
    return InResources("{}/{}", rootName, assetName);
}

std::string AssetUtility::GetModuleFullPathAsset(Name assetName, Name rootName) {
    return GetUIFullPathAsset(assetName, rootName);
}

// With isOther the name has to include its folder, as for isCust in GetEntityAsset.
std::string AssetUtility::GetMaterialAsset(Name assetName, bool isOther) {
    return InResources("{}{}.mat", isOther ? "" : "Material/", assetName);
}

std::string AssetUtility::GetUIMaterialAsset(Name assetName, Name rootName) {
    return InResources("{}/Material/{}.mat", rootName, assetName);
}

std::string AssetUtility::GetTextureAsset(Name assetName, Name rootName) {
    return GetUIAsset(assetName, rootName);
}

std::string AssetUtility::GetMouldAsset(Name assetName, Name rootName) {
    return InResources("{}/Moulds/{}.xml", rootName, assetName);
}

std::string AssetUtility::GetEffectMouldAsset(Name assetName) {
    return GetMouldAsset(assetName, "Effects");
}

std::string AssetUtility::GetAtlasAsset(Name assetName, Name rootName) {
    // "Common_Icons" under the root "UI" gives "UI/Common/Atlas/Common_Icons.atlas". Without a '_'
    // find returns npos and substr keeps the whole name; a name that starts with '_' has an empty
    // prefix, and the whole name is taken below to avoid an empty folder.
    const Name prefix = assetName.substr(0, assetName.find('_'));
    return InResources("{}/{}/Atlas/{}.atlas", rootName, prefix.empty() ? assetName : prefix, assetName);
}

std::string AssetUtility::GetModelAsset(Name assetName, Name rootName) {
    return InResources("{}/{}.FBX", rootName, assetName);
}

std::string AssetUtility::GetAnimationAsset(Name assetName, Name rootName) {
    return InResources("{}/{}.anim", rootName, assetName);
}

std::string AssetUtility::GetAssetFile(Name assetName) {
    return InResources("{}.json", assetName);
}

std::string AssetUtility::GetHotfixDLLAsset(Name assetName) {
    return InResources("HotfixDLL/{}.bytes", assetName);
}

}  // namespace KF
