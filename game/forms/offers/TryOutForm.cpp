/*
 * Runs the shared path from a tap on the ad button to the grant, with derived forms supplying the
 * terms and the reactions. Lock lets one request through at a time: it is set before the ad is
 * requested and released by a failure or by the next opening.
 */
#include "game/forms/offers/TryOutForm.h"

#include "game/forms/common/RewardedAd.h"
#include "game/services/StatisticsService.h"
#include "game/services/StoredTime.h"
#include "game/shell/Texts.h"
#include "game/shell/UiManager.h"

namespace KF::Main {

using namespace Engine;

void TryOutForm::OnOpen(const std::any& userData) {
    KFForm::OnOpen(userData);
    Lock = false;
}

void TryOutForm::OnAd() {
    if (Lock) {
        OnAdBusy();
        return;
    }
    OnAdRequested();
    Lock = true;
    const Terms terms = GetTerms();
    if (terms.clickStatId) StatisticsService::Instance().OnEvent(*terms.clickStatId);

    const auto onWatched = [this, terms, isStillOpen = WhileOpen()] {
        if (terms.watchedStatId) StatisticsService::Instance().OnEvent(*terms.watchedStatId);
        terms.grant();
        // The grant comes before Close, so a derived OnClose already finds the try-out in place.
        // Only this step needs the form to be open.
        if (isStillOpen) Close();
    };
    const auto onFailed = [this, isStillOpen = WhileOpen()] {
        if (!isStillOpen) return;
        Lock = false;
        OnAdFailed();
    };
    ShowRewardedAd(terms.adId, onWatched, onFailed, terms.gameCount);
}

void TryOutForm::OnAdBusy() {
    UiManager::Instance().ShowTips(Localized("VideoAdKey"));
}

int TryOutForm::TryMinutes(TryFormType type) {
    // Integer division drops the remainder, so 150 seconds are shown as 2 minutes.
    return static_cast<int>(PlayerService::GetTryLength(type) / (60 * kMillisPerSecond));
}

std::function<void()> TryOutForm::SubscriptionTry(int shopId, TryFormType type) {
    return [shopId, type] { PlayerService::Instance().OnTryRecord(shopId, type); };
}

}  // namespace KF::Main
