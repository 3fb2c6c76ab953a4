/*
 * Answers questions about the build's configuration and runs the dictionary load behind a language
 * change. Reads of the custom and ad tables end in Cell, which throws on a missing key, or in
 * CellOrBlank, which gives a blank cell instead. LoadDictionary subscribes two handlers, clears
 * the texts and starts the read with this component as user data. The handler that finds this user
 * data in its event ends the load and removes both subscriptions, which makes room for the next
 * one.
 */
#include "framework/core/KFConfigComponent.h"

#include <fmt/format.h>

#include "app/core/UserData.h"
#include "app/event/EventComponent.h"
#include "app/localization/LocalizationComponent.h"
#include "engine/core/Device.h"
#include "engine/fields/Fields.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/KFConstant.h"
#include "framework/core/KFDebug.h"
#include "framework/core/KFNotification.h"
#include "framework/core/files/AssetUtility.h"
#include "framework/platform/PlatformComponentBase.h"

namespace KF {

ENGINE_COMPONENT(KFConfigComponent);

// The key is tested first so that the exception names it. The result refers to the cell in the
// table, so it must not outlive that entry.
const KFGroup& KFConfigComponent::Cell(const KFGroupDictionary& table, std::string_view key) {
    if (!table.contains(key)) throw std::out_of_range(fmt::format("The configuration has no value '{}'.", key));
    return table.at(key);
}

// The blank cell is static because a reference to it leaves the function. All misses share it, and
// its defaults are what callers see: false, an empty text, a null node.
const KFGroup& KFConfigComponent::CellOrBlank(const KFGroupDictionary& table, std::string_view key) {
    static const KFGroup kBlank;
    const auto entry = table.find(key);
    return entry != table.end() ? entry->second : kBlank;
}

bool KFConfigComponent::IsGM() const {
    return CustomBool(KFConstant::Config::IsGM);
}

bool KFConfigComponent::IsDebug() const {
    return CustomBool(KFConstant::Config::IsDebug);
}

bool KFConfigComponent::IsLogLocalWriter() const {
    return CustomBool(KFConstant::Config::LogLocalWriter);
}

// The platform's debug flag is enough by itself; the custom value counts only when that flag is
// off. With either slot empty the answer is false, and Platform is not dereferenced.
bool KFConfigComponent::IsShowNetLog() const {
    if (!GameEntryBase::KFConfig || !GameEntryBase::Platform) return false;
    return GameEntryBase::Platform->IsDebug || CustomBool(KFConstant::Config::ShowNetLog);
}

// Only the answer is mapped; the LoadType field keeps the value set in the scene.
KFLoadType KFConfigComponent::GetLoadType() const {
    return LoadType == KFLoadType::OnlyTextInEditor ? KFLoadType::Bytes : LoadType;
}

const std::string& KFConfigComponent::DeviceUniqueIdentifier() const {
    return Engine::Device().uniqueIdentifier;
}

void KFConfigComponent::LoadDictionary(std::string_view dictionaryName) {
    // Subscribing comes first: it refuses a second load before any text is lost.
    App::EventComponent& events = *GameEntryBase::Event;
    events.Subscribe(App::LoadDictionarySuccessEventArgs::EventId, {this, &KFConfigComponent::OnLoadDictionarySuccess});
    events.Subscribe(App::LoadDictionaryFailureEventArgs::EventId, {this, &KFConfigComponent::OnLoadDictionaryFailure});
    GameEntryBase::Localization->RemoveAllRawStrings();

    // Dictionaries are requested as Json whatever GetLoadType says.
    const std::string path = AssetUtility::GetDictionaryAsset(dictionaryName, KFLoadType::Json);
    KFDebug::Log(path);
    // The component passes itself as user data, the mark by which both handlers tell this load
    // from others.
    GameEntryBase::Localization->ReadData(path, this);
}

void KFConfigComponent::OnLoadDictionarySuccess(const App::LoadDictionarySuccessEventArgs& event) {
    // The bus reports every dictionary load here, so one started with other user data must not end
    // this one.
    if (!App::IsUserData(event.UserData, this)) return;
    KFNotification::Push(this, KFConstant::Notification::EID_UI_BASE, KFConstant::Notification::LANGUAGE);
    Unsubscribe();
    KFDebug::Info(fmt::format("Load dictionary '{}' OK.", event.DictionaryAssetName));
}

// By now the old texts are gone, and no "Language" is broadcast. Unsubscribing still matters,
// because otherwise the next LoadDictionary would be refused.
void KFConfigComponent::OnLoadDictionaryFailure(const App::LoadDictionaryFailureEventArgs& event) {
    if (!App::IsUserData(event.UserData, this)) return;
    Unsubscribe();
    KFDebug::Error(fmt::format("Can not load dictionary '{0}' from '{0}' with error message '{1}'.",
                               event.DictionaryAssetName, event.ErrorMessage));
}

// Removes both handlers whichever event came, since a load ends in only one of them. The pairs of
// id and method must match those subscribed in LoadDictionary.
void KFConfigComponent::Unsubscribe() {
    KFNotification::RemoveNotification(App::LoadDictionarySuccessEventArgs::EventId, this,
                                       &KFConfigComponent::OnLoadDictionarySuccess);
    KFNotification::RemoveNotification(App::LoadDictionaryFailureEventArgs::EventId, this,
                                       &KFConfigComponent::OnLoadDictionaryFailure);
}

// The strings are the stored names and differ from some members, as "mCustomDic" does from
// CustomDic. A member can be renamed freely, but a changed string no longer matches values stored
// under the old one.
void KFConfigComponent::ListFields(Engine::Fields& fields) {
    fields("netConfigs", NetConfigs);
    fields("mAbTestDic", AbTestDic);
    fields("mQrConfigs", QrConfigs);
    fields("mCustomDic", CustomDic);
    fields("mAdConfigDic", AdConfigDic);
    fields("ChannelName", ChannelName);
    fields("LoadType", LoadType);
    fields("DataVersion", DataVersion);
    fields("CodeVersion", CodeVersion);
    fields("VersionName", VersionName);
    fields("GameId", GameId);
    fields("IsDebugTestUrl", IsDebugTestUrl);
    fields("IsDebugDeviceID", IsDebugDeviceID);
    fields("DebugDeviceUniqueID", DebugDeviceUniqueID);
    fields("IsDebugOpenId", IsDebugOpenId);
    fields("DebugOpenId", DebugOpenId);
    fields("mTestDeviceIds", TestDeviceIds);
    fields("ProbeUrls", ProbeUrls);
}

}  // namespace KF
