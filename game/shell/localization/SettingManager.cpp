/*
 * Replaces the current texts by a named dictionary, reports a failed load and tells whether a
 * language is offered. LoadDictionary sends `this` along as user data, by which the failure
 * handler picks out its own loads.
 */
#include "game/shell/localization/SettingManager.h"

#include "app/core/UserData.h"
#include "framework/core/KFDebug.h"
#include "framework/core/KFNotification.h"
#include "framework/core/files/AssetUtility.h"
#include "game/shell/GameEntry.h"
#include "game/shell/localization/LocalizationExtension.h"

namespace KF::Main {

// Until this has run, a failed load is not reported here.
void SettingManager::InitData() {
    KFNotification::AddNotification(App::LoadDictionaryFailureEventArgs::EventId, this,
                                    &SettingManager::OnLoadDictionaryFailure);
}

bool SettingManager::IsFilter(App::Language language) const {
    return std::ranges::count(LanguageFitter, language) == 0;
}

void SettingManager::LoadDictionary(std::string_view dictionaryName) {
    // Done before the read, since afterwards it could drop the new texts.
    GameEntry::Localization->RemoveAllRawStrings();
    LocalizationExtension::LoadDictionary(AssetUtility::GetDictionaryAsset(dictionaryName, KFLoadType::Json), this);
}

void SettingManager::OnLoadDictionaryFailure(const App::LoadDictionaryFailureEventArgs& event) {
    if (!App::IsUserData(event.UserData, this)) return;
    KFDebug::Error(fmt::format("Can not load dictionary '{0}' from '{0}' with error message '{1}'.",
                               event.DictionaryAssetName, event.ErrorMessage));
}

}  // namespace KF::Main
