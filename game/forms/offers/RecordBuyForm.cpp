/*
 * Sells the record subscription by opening the purchase confirmation, or lends it through the ad
 * flow inherited from TryOutForm. The ad button goes straight to TryOutForm::OnAd, which calls
 * back into GetTerms for the ad, the event ids and the grant. The banner shown in OnOpen is taken
 * down in OnClose under the same form id, so the two must stay paired.
 */
#include "game/forms/offers/RecordBuyForm.h"

#include "engine/fields/Fields.h"
#include "game/data/ShopId.h"
#include "game/data/Tables.h"
#include "game/data/rows/KFShopInfo.h"
#include "game/forms/shop/ShopActions.h"
#include "game/services/AdService.h"
#include "game/services/StatId.h"
#include "game/services/StatisticsService.h"
#include "game/shell/Texts.h"
#include "game/shell/UiManager.h"

namespace KF::Main {

ENGINE_COMPONENT(RecordBuyForm);

void RecordBuyForm::OnInit(const std::any& userData) {
    TryOutForm::OnInit(userData);
    Hook<KFForm>("Content/BtnClose", &KFForm::Close);
    Hook("Content/InnerContent/Buy", &RecordBuyForm::OnBuy);
    Hook("Content/InnerContent/Ad", &TryOutForm::OnAd);
}

void RecordBuyForm::OnOpen(const std::any& userData) {
    TryOutForm::OnOpen(userData);
    // The minutes come from the same TryFormType that GetTerms passes to the grant, so change both
    // together.
    AdFreeText->SetText(Localized("MinFreeKey", TryMinutes(TryFormType::SP_TryRecordCard)));
    ReloadView();
    StatisticsService::Instance().OnEvent(StatId::kRecordBuyOpen);
    StatisticsService::Instance().SetCanOpenRecordBuy();
    AdService::Instance().ShowBanner(UIFormId::RecordBuyForm, AdService::BottomBannerId);
}

void RecordBuyForm::OnClose(bool isShutdown, const std::any& userData) {
    TryOutForm::OnClose(isShutdown, userData);
    if (!isShutdown) AdService::Instance().CloseBanner(UIFormId::RecordBuyForm);
}

void RecordBuyForm::ReloadView() {
    BuyText->SetText(ShopActions::SubscriptionOffer(ShopId::kCardRecord));
}

void RecordBuyForm::OnBuy() {
    StatisticsService::Instance().OnEvent(StatId::kRecordBuyClick);
    // What travels is a pointer to the table row, not a copy. Close then runs OnClose, which also
    // removes this form's banner.
    UiManager::Instance().OpenForm(UIFormId::IAPConfirmForm, &RowOf<KFShopInfo>(ShopId::kCardRecord));
    Close();
}

TryOutForm::Terms RecordBuyForm::GetTerms() const {
    return {.adId = AdId::kRecordOffer,
            .clickStatId = StatId::kRecordBuyAdClick,
            .watchedStatId = StatId::kRecordBuyAdWatched,
            .grant = SubscriptionTry(ShopId::kCardRecord, TryFormType::SP_TryRecordCard)};
}

void RecordBuyForm::ListFields(Engine::Fields& fields) {
    TryOutForm::ListFields(fields);
    fields("AdFreeText", AdFreeText);
    fields("BuyText", BuyText);
}

}  // namespace KF::Main
