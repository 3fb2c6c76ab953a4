#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/core/Manager.h"
#include "engine/core/OrderedMap.h"
#include "framework/core/KFGroup.h"
#include "framework/core/KFLoadType.h"

namespace App {
struct LoadDictionaryFailureEventArgs;
struct LoadDictionarySuccessEventArgs;
}  // namespace App

namespace KF {

using KFStringDictionary = Engine::OrderedMap<std::string, std::string>;
using KFGroupDictionary = Engine::OrderedMap<std::string, KFGroup>;

/// The build's configuration, set in the scene. It also loads the dictionary when the language changes.
class KFConfigComponent : public App::Manager {
public:
    /// Server addresses, under the keys of KFConstant::Url.
    KFStringDictionary NetConfigs;
    KFStringDictionary AbTestDic;
    KFStringDictionary QrConfigs;
    KFGroupDictionary CustomDic;
    KFGroupDictionary AdConfigDic;
    KFStringDictionary TestDeviceIds;
    /// Public sites whose answer shows that the network works; never empty. The second is the fallback.
    std::vector<std::string> ProbeUrls = {"https://example.com/", "https://example.org/"};

    std::string ChannelName = "default";
    KFLoadType LoadType = KFLoadType::OnlyTextInEditor;
    int DataVersion = 1;
    int CodeVersion = 1;
    std::string VersionName = "1.0.0";
    int GameId = 1;
    bool IsDebugTestUrl = false;
    bool IsDebugDeviceID = false;
    std::string DebugDeviceUniqueID = "DebugDeviceUniqueID";
    bool IsDebugOpenId = false;
    std::string DebugOpenId = "123456";

    // A missing key reads as false, "" or null.
    bool CustomBool(std::string_view key) const { return CellOrBlank(CustomDic, key).Bool; }
    std::string CustomStr(std::string_view key) const { return CellOrBlank(CustomDic, key).StrValue; }
    Engine::Node* CustomObject(std::string_view key) const { return CellOrBlank(CustomDic, key).GamObject.Get(); }
    bool AdConfigBool(std::string_view key) const { return CellOrBlank(AdConfigDic, key).Bool; }
    std::string AdConfigStr(std::string_view key) const { return CellOrBlank(AdConfigDic, key).StrValue; }
    Engine::Node* AdConfigObject(std::string_view key) const { return CellOrBlank(AdConfigDic, key).GamObject.Get(); }

    // A missing key is a fault in the scene, and throws std::out_of_range.
    int CustomInt(std::string_view key) const { return Cell(CustomDic, key).Int; }
    float CustomFloat(std::string_view key) const { return Cell(CustomDic, key).Float; }
    Engine::Vec3 CustomVec3(std::string_view key) const { return Cell(CustomDic, key).Vector3; }
    std::shared_ptr<Engine::Sprite> CustomSprite(std::string_view key) const { return Cell(CustomDic, key).Sprite; }
    std::shared_ptr<Engine::Font> CustomFont(std::string_view key) const { return Cell(CustomDic, key).Font; }
    int AdConfigInt(std::string_view key) const { return Cell(AdConfigDic, key).Int; }
    float AdConfigFloat(std::string_view key) const { return Cell(AdConfigDic, key).Float; }
    Engine::Vec3 AdConfigVec3(std::string_view key) const { return Cell(AdConfigDic, key).Vector3; }
    std::shared_ptr<Engine::Sprite> AdConfigSprite(std::string_view key) const { return Cell(AdConfigDic, key).Sprite; }
    std::shared_ptr<Engine::Font> AdConfigFont(std::string_view key) const { return Cell(AdConfigDic, key).Font; }

    bool IsGM() const;
    bool IsDebug() const;
    bool IsLogLocalWriter() const;
    bool IsShowNetLog() const;
    /// LoadType, with OnlyTextInEditor read as Bytes.
    KFLoadType GetLoadType() const;
    const std::string& DeviceUniqueIdentifier() const;
    const std::string& OpenIdUniqueIdentifier() const { return DebugOpenId; }
    void SetOpenIdUniqueIdentifier(std::string id) { DebugOpenId = std::move(id); }

    /// Replaces all texts by the current language's, then broadcasts "Language". One load at a time.
    void LoadDictionary(std::string_view dictionaryName);

    void ListFields(Engine::Fields& fields) override;

private:
    static const KFGroup& Cell(const KFGroupDictionary& table, std::string_view key);
    static const KFGroup& CellOrBlank(const KFGroupDictionary& table, std::string_view key);

    void OnLoadDictionarySuccess(const App::LoadDictionarySuccessEventArgs& event);
    void OnLoadDictionaryFailure(const App::LoadDictionaryFailureEventArgs& event);
    void Unsubscribe();
};

}  // namespace KF
