#include "game/forms/common/RewardedAd.h"

#include "framework/platform/records/KFAdData.h"
#include "game/forms/common/AdLock.h"
#include "game/services/AdService.h"
#include "game/shell/Texts.h"
#include "game/shell/UiManager.h"

namespace KF::Main {
namespace {

void AnswerRewardedAd(const KFAdData& result, const std::function<void()>& onWatched) {
    if (result.mStatus == CallBackStatus::CALL_SUCCESS) {
        onWatched();
    } else {
        UiManager::Instance().ShowTips(Localized("VideoFailedKey"));
    }
}

}  // namespace

void ShowRewardedAd(int adId, std::function<void()> onWatched) {
    AdService::Instance().ShowAd(
        adId, [onWatched = std::move(onWatched)](const KFAdData& result) { AnswerRewardedAd(result, onWatched); });
}

void ShowRewardedAd(int adId, Engine::Owner form, AdLock& lock, std::function<void()> onWatched) {
    lock.Lock();
    AdService::Instance().ShowAd(adId, [form, &lock, onWatched = std::move(onWatched)](const KFAdData& result) {
        if (form) lock.Release();
        AnswerRewardedAd(result, onWatched);
    });
}

}  // namespace KF::Main
