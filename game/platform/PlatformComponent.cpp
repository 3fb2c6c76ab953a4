/*
 * Puts the game's own rules between callers and the base platform component. Ad requests pass the
 * tests in ShowAd before the base gets them, and the shell's ad answers, which arrive as text, are
 * parsed once and given to AdService before the base deals with them.
 */
#include "game/platform/PlatformComponent.h"

#include "app/setting/SettingComponent.h"
#include "engine/core/Social.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/KFDebug.h"
#include "framework/core/KFNotification.h"
#include "framework/core/data/KFDictionaryData.h"
#include "framework/core/time/KFTimeUtils.h"
#include "framework/platform/bridge/PlatformInterface.h"
#include "framework/platform/records/KFAdData.h"
#include "game/Constant.h"
#include "game/data/SettingKey.h"
#include "game/services/AdService.h"

namespace KF::Main {

ENGINE_COMPONENT(PlatformComponent);

void PlatformComponent::Vibrate(int time) {
    // With no saved setting the default is false, so the device vibrates.
    if (!GameEntryBase::Setting->GetBool(SettingKey::kVibrate, false)) PlatformComponentBase::Vibrate(time);
}

void PlatformComponent::RecoveryCheckNetWork() {
    PlatformComponentBase::RecoveryCheckNetWork();
    KFNotification::Push(this, Notification::EventId_Game, Notification::RecoveryCheckNetWork);
}

// The callback runs after a successful sign-in; a failed one is just logged.
void PlatformComponent::LocalUserAuthenticate(std::function<void()> callback) {
    SignInOnIphone(
        [callback = std::move(callback)](const Engine::LocalUser& user) {
            KFDebug::LogD("Username: {0}\nUser ID: {1}\nIsUnderage: {2}", user.name, user.id,
                          user.underage ? "True" : "False");
            if (callback) callback();
        },
        [] { KFDebug::Error("game center Authentication error"); });
}

bool PlatformComponent::CheckRomHadAutoStart() {
    // The shell answers in text, and anything but "1" counts as no.
    return Platform().CustomMethodByString("CheckRomHadAutoStart", "") == "1";
}

void PlatformComponent::ShowAutoStartDialog() {
    Platform().CustomMethodByString("ShowAutoStartDialog", "");
}

void PlatformComponent::ShowAd(AdsType type, const std::string& placeId, AdCallback callback, int px, int py) {
    const bool isFullScreenVideo = type == AdsType::AT_FullScreenVideo;
    const bool isVideo = isFullScreenVideo || type == AdsType::AT_Interstitial || type == AdsType::AT_RewardVideo;
    // Tested first, so that a video refused because another is showing does not use up the
    // spacing.
    if (isVideo && mIsShowingAd) return RefuseAd(type, placeId, callback);
    TestPlaceId = placeId;
    if (isFullScreenVideo && !PassesVideoSpacing()) return RefuseAd(type, placeId, callback);
    PlatformComponentBase::ShowAd(type, placeId, std::move(callback), px, py);
}

// Has a side effect: passing stores the present time, so call it once for each request. A refusal
// stores nothing and does not prolong the wait. With the last video at 100000, a request at 160000
// is refused and one at 160001 passes.
bool PlatformComponent::PassesVideoSpacing() {
    constexpr char kLastVideoKey[] = "ShowInterstitialTime";
    constexpr int64_t kSpacingMillis = 60000;
    const int64_t now = KFTimeUtils::CurrentTimeMillis();
    if (KFDictionaryData::Instance().GetLong(kLastVideoKey, 0) >= now - kSpacingMillis) return false;
    KFDictionaryData::Instance().SetValue(kLastVideoKey, now);
    return true;
}

void PlatformComponent::AdStatusListen(const std::string& data) {
    const auto adData = KFModelBase::Create<KFAdData>(data);
    AdService::Instance().AdStatusListen(adData);
    // This is the base's overload for a parsed record, visible here through the using-declaration
    // in the class.
    AdStatusListen(adData);
}

void PlatformComponent::OnVideoAdReward(const std::string& data) {
    const auto adData = KFModelBase::Create<KFAdData>(data);
    // The service counts the reward before AnswerAd turns to the one who asked for the ad.
    AdService::Instance().OnVideoAdReward(adData);
    AnswerAd(adData);
}

}  // namespace KF::Main
