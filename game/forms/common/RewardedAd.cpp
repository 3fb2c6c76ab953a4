/*
 * Turns the answer of the ad service into a reward, or into a tip and a failure callback. The
 * overload with a lock wraps both outcomes, so that the lock is released before the reward runs.
 */
#include "game/forms/common/RewardedAd.h"

#include "framework/platform/records/KFAdData.h"
#include "game/forms/common/AdLock.h"
#include "game/services/AdService.h"
#include "game/shell/Texts.h"
#include "game/shell/UiManager.h"

namespace KF::Main {

void ShowRewardedAd(int adId, std::function<void()> onWatched, std::function<void()> onFailed,
                    std::optional<int> gameCount) {
    const auto onAnswer = [onWatched = std::move(onWatched), onFailed = std::move(onFailed)](const KFAdData& result) {
        // onWatched is called without a test, so it must hold a function.
        if (result.mStatus == CallBackStatus::CALL_SUCCESS) return onWatched();
        UiManager::Instance().ShowTips(Localized("VideoFailedKey"));
        if (onFailed) onFailed();
    };
    AdService::Instance().ShowAd(adId, onAnswer, gameCount.value_or(AdService::kCurrent));
}

void ShowRewardedAd(int adId, Engine::Owner form, AdLock& lock, std::function<void()> onWatched) {
    const auto release = [form, &lock] {
        // The lock is captured by reference and may be gone with its form, so the handle is asked
        // first.
        if (form) lock.Release();
    };
    const auto releaseAndReward = [release, onWatched = std::move(onWatched)] {
        release();
        onWatched();
    };
    lock.Lock();
    ShowRewardedAd(adId, releaseAndReward, release);
}

}  // namespace KF::Main
