#include "game/forms/offers/TryOutForm.h"

#include "framework/platform/records/KFAdData.h"
#include "game/services/AdService.h"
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

    const auto onAnswer = [terms, form = Handle<TryOutForm>(*this), opening = WhileOpen()](const KFAdData& ad) {
        const bool isWatched = ad.mStatus == CallBackStatus::CALL_SUCCESS;
        if (isWatched) {
            if (terms.watchedStatId) StatisticsService::Instance().OnEvent(*terms.watchedStatId);
            terms.grant();
        } else {
            UiManager::Instance().ShowTips(Localized("VideoFailedKey"));
        }
        if (opening) form->OnAdEnded(isWatched);
    };
    AdService::Instance().ShowAd(terms.adId, onAnswer, terms.gameCount.value_or(AdService::kCurrent));
}

void TryOutForm::OnAdEnded(bool isWatched) {
    Lock = false;
    if (isWatched) {
        Close();
    } else {
        OnAdFailed();
    }
}

void TryOutForm::OnAdBusy() {
    UiManager::Instance().ShowTips(Localized("VideoAdKey"));
}

int TryOutForm::TryMinutes(TryFormType type) {
    return static_cast<int>(PlayerService::GetTryLength(type) / (60 * kMillisPerSecond));
}

std::function<void()> TryOutForm::SubscriptionTry(int shopId, TryFormType type) {
    return [shopId, type] { PlayerService::Instance().OnTryRecord(shopId, type); };
}

}  // namespace KF::Main
