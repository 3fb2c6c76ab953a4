#include "game/forms/common/RewardedAd.h"

#include "framework/platform/records/KFAdData.h"
#include "game/services/AdService.h"
#include "game/shell/Texts.h"
#include "game/shell/UiManager.h"

namespace KF::Main {

void ShowRewardedAd(int adId, std::function<void()> onWatched) {
    AdService::Instance().ShowAd(adId, [onWatched = std::move(onWatched)](const KFAdData& result) {
        if (result.mStatus == CallBackStatus::CALL_SUCCESS) {
            onWatched();
        } else {
            UiManager::Instance().ShowTips(Localized("VideoFailedKey"));
        }
    });
}

}  // namespace KF::Main
