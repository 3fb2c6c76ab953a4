/*
 * Fills a dialog for one subscription row and starts its purchase. ShopDialog sets mInfo before
 * OnOpenRow, which subscribes to shop and purchase events and draws the form. Each relevant event
 * runs ReloadUI again, so the price and the state of the subscription are read anew instead of
 * being patched.
 */
#include "game/forms/shop/IAPConfirmForm.h"

#include "engine/fields/Fields.h"
#include "framework/ui/UIUtils.h"
#include "game/Constant.h"
#include "game/data/ShopId.h"
#include "game/data/rows/KFShopInfo.h"
#include "game/forms/shop/ShopActions.h"
#include "game/platform/PlatformComponent.h"
#include "game/services/LocalABGroupManager.h"
#include "game/services/player/PlayerService.h"
#include "game/shell/GameEntry.h"
#include "game/shell/Texts.h"

namespace KF::Main {

using namespace Engine;

ENGINE_COMPONENT(IAPConfirmForm);

void IAPConfirmForm::ListFields(Fields& fields) {
    // The base class lists its own fields first; without this call they would be missing from the
    // list.
    KFForm::ListFields(fields);
    fields("TitleText", TitleText);
    fields("BuyText", BuyText);
    fields("DescText", DescText);
    fields("Icon", Icon);
}

void IAPConfirmForm::OnInit(const std::any& userData) {
    KFForm::OnInit(userData);
    Hook("Panel/BuyBtn", &IAPConfirmForm::OnBuyBtnClick);
    Hook("Panel/CloseBtn", &IAPConfirmForm::OnCloseBtnClick);
    Hook("Panel/TermstousBtn", &IAPConfirmForm::OnTermstousBtnClick);
    Hook("Panel/PrivacyPolicyBtn", &IAPConfirmForm::OnPrivacyPolicyBtnClick);
}

void IAPConfirmForm::OnOpenRow() {
    Listen({Notification::EventId_Shop}, &IAPConfirmForm::OnNotification);
    Listen({Notification::EventId_Purchase}, &IAPConfirmForm::OnPurchase);
    ReloadUI();
}

// Rewrites the texts from the row and the services and keeps no state of its own, so repeated
// calls do no harm. It needs mInfo.
void IAPConfirmForm::ReloadUI() {
    TitleText->SetText(Localized(mInfo->Name()));
    UIUtils::ReplaceImageInAtlas(Icon, LocalABGroupManager::Instance().GetDefaultBGIcon(*mInfo), true);
    BuyText->SetText(ShopActions::SubscriptionOffer(mInfo->Id()));

    // Holds the loading text until the store names a price; a later event then brings in the real
    // one.
    const std::string price = ShopActions::StorePrice(mInfo->Id(), Localized("LoadingKey"));
    // The description is chosen by row id. For an id other than these two DescText keeps its text,
    // so a new subscription needs a line of its own here.
    if (mInfo->Id() == ShopId::kRemoveAds) DescText->SetText(Localized("RemoveAdsTipsKey", price));
    if (mInfo->Id() == ShopId::kCardRecord) DescText->SetText(Localized("CardrecordKey", price));
}

void IAPConfirmForm::OnNotification(const KFEventArgs& /*event*/) {
    ReloadUI();
}

void IAPConfirmForm::OnPurchase(const KFEventArgs& event) {
    // Other purchase events are ignored here.
    if (event.EventType == Notification::Purchase_ResumptionOfPurchase) ReloadUI();
}

void IAPConfirmForm::OnBuyBtnClick() {
    PlayerService& player = PlayerService::Instance();
    // While the subscription is running the button does nothing, which prevents a second purchase
    // from a form that stays open.
    if (!player.CheckSub(mInfo->Id())) player.BuyShopItemBuyNew(*mInfo);
}

void IAPConfirmForm::OnCloseBtnClick() {
    Close();
}

void IAPConfirmForm::OnTermstousBtnClick() {
    GameEntry::Platform->OpenSubscribeUrl();
}

void IAPConfirmForm::OnPrivacyPolicyBtnClick() {
    GameEntry::Platform->PrivacyPolicy();
}

}  // namespace KF::Main
