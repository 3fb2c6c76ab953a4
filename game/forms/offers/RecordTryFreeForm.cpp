/*
 * Puts the record try-out in front of the bid screen and lets bidding go on once the pop-up is
 * gone. The ad path is TryOutForm::OnAd, which grants first and closes afterwards, so the bid
 * check in OnClose runs with the try-out already granted.
 */
#include "game/forms/offers/RecordTryFreeForm.h"

#include "engine/fields/Fields.h"
#include "game/cardgame/GameService.h"
#include "game/data/ShopId.h"
#include "game/services/AdService.h"
#include "game/services/StatId.h"
#include "game/services/StatisticsService.h"
#include "game/shell/Texts.h"
#include "game/shell/UiManager.h"

namespace KF::Main {

ENGINE_COMPONENT(RecordTryFreeForm);

void RecordTryFreeForm::OnInit(const std::any& userData) {
    CountdownTryOutForm::OnInit(userData);
    Hook("Content/BtnClose", &RecordTryFreeForm::CloseClick);
    // mText is inherited, and this form finds it by its path in the layout. DescText is bound by
    // name in ListFields instead.
    mText = At<Engine::Text>("Content/InnerContent/Ad/Text");
    Hook("Content/InnerContent/Ad", &TryOutForm::OnAd);
}

void RecordTryFreeForm::OnOpen(const std::any& userData) {
    CountdownTryOutForm::OnOpen(userData);
    DescText->SetText(Localized("TryRecordDescKey", TryMinutes(TryFormType::CY_TryRecordCard)));
    AdService::Instance().ShowBanner(UIFormId::RecordTryFreeForm, AdService::BottomBannerId);
}

void RecordTryFreeForm::OnClose(bool isShutdown, const std::any& userData) {
    CountdownTryOutForm::OnClose(isShutdown, userData);
    if (isShutdown) return;
    AdService::Instance().CloseBanner(UIFormId::RecordTryFreeForm);
    // This sits in OnClose rather than in CloseClick, so closing after a watched ad leads on to
    // the bid check too. A shutdown returns before it.
    UiManager::Instance().CheckShowBidForm();
}

void RecordTryFreeForm::CloseClick() {
    StatisticsService::Instance().OnEvent(StatId::kRecordTryClose);
    Close();
}

TryOutForm::Terms RecordTryFreeForm::GetTerms() const {
    return {.adId = AdId::kRecordTry,
            .gameCount = GameService::Instance().LocalGameEndCount,
            .clickStatId = StatId::kRecordTryAdClick,
            .watchedStatId = StatId::kRecordTryAdWatched,
            .grant = SubscriptionTry(ShopId::kCardRecord, TryFormType::CY_TryRecordCard)};
}

void RecordTryFreeForm::ListFields(Engine::Fields& fields) {
    CountdownTryOutForm::ListFields(fields);
    fields("DescText", DescText);
}

}  // namespace KF::Main
