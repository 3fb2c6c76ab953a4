/*
 * Does the start-up work in one pass and moves on to ProcedureSplash at the next update. SetUp
 * runs its steps in a fixed order and keeps no state of its own: the language and sound steps work
 * on the shared settings, and the language is set before the default dictionary is initialised.
 */
#include "game/shell/procedures/ProcedureLaunch.h"

#include "app/localization/LocalizationComponent.h"
#include "app/setting/SettingComponent.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Log.h"
#include "framework/core/KFDebug.h"
#include "game/data/SettingKey.h"
#include "game/platform/PlatformComponent.h"
#include "game/services/StatId.h"
#include "game/services/StatisticsService.h"
#include "game/shell/GameEntry.h"
#include "game/shell/SoundExtension.h"
#include "game/shell/procedures/ProcedureSplash.h"
#include "game/shell/startup/BuiltinDataComponent.h"

namespace KF::Main {

using namespace Engine;

namespace {

constexpr float kDefaultVolume = 0.7f;
constexpr size_t kTweenCapacity = 400;

// Has two kinds of fallback. A missing or unreadable name gives ChineseSimplified and leaves the
// setting as it is. A valid language outside the four accepted below gives English and rewrites
// the setting, so the next start reads English.
App::Language StoredLanguage() {
    using enum App::Language;
    const std::string name = GameEntry::Setting->GetString(SettingKey::kLanguage);
    if (name.empty()) return ChineseSimplified;
    const std::optional<App::Language> language = App::ParseLanguage(name);
    if (!language) {
        KFDebug::Error(fmt::format("language error ='{}' is not a language", name));
        return ChineseSimplified;
    }
    if (language == ChineseSimplified || language == ChineseTraditional || language == English || language == Korean)
        return *language;
    GameEntry::Setting->SetString(SettingKey::kLanguage, App::LanguageName(English));
    GameEntry::Setting->SaveSoon();
    return English;
}

void InitLanguageSettings() {
    // The call matters beyond the log line, since it may rewrite the stored setting. Its result
    // does not choose the dictionary.
    const App::Language stored = StoredLanguage();
    // English is the only dictionary that ships.
    GameEntry::Localization->SetLanguage(App::Language::English);
    Log::Info("Init language settings complete, current language is '{0}'.", App::LanguageName(stored));
}

void InitSoundSettings() {
    SoundExtension::RestoreSettings(SoundExtension::MusicGroupName, true, kDefaultVolume);
    SoundExtension::RestoreSettings(SoundExtension::SoundGroupName, false, kDefaultVolume);
    Log::Info("Init sound settings complete.");
}

}  // namespace

APP_PROCEDURE(ProcedureLaunch);

void ProcedureLaunch::SetUp() {
    StatisticsService::Instance().OnEvent(StatId::kProcedureLaunch, "procedure_launch", 1, false);
    Tweens::Reserve(kTweenCapacity);
    GameEntry::BuiltinData->InitBuildInfo();
    InitLanguageSettings();
    Log::Info("Init current variant complete.");
    Log::Info("Init quality settings complete.");
    InitSoundSettings();
    GameEntry::BuiltinData->InitDefaultDictionary();
    GameEntry::Platform->InitSdk(0);
}

void ProcedureLaunch::OnEnter(App::ProcedureOwner& /*procedureOwner*/) {
    SetUp();
}

void ProcedureLaunch::OnUpdate(App::ProcedureOwner& procedureOwner, float /*elapseSeconds*/,
                               float /*realElapseSeconds*/) {
    // There is nothing to wait for here: SetUp has returned before the first update comes.
    procedureOwner.ChangeState<ProcedureSplash>();
}

}  // namespace KF::Main
