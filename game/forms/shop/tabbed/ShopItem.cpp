/*
 * Draws one shop row into a list cell and turns its buttons into purchases, ads or a change of
 * skin. Refresh hides every button and mark and then shows what fits: the "in use" mark, the equip
 * button of an owned skin, or whatever the row's buy type calls for. The click handlers hand the
 * work to PlayerService, ShopActions or the confirm form. Apart from the free coins, they do not
 * redraw the line themselves; that happens when ShopForm hears of a shop event.
 */
#include "game/forms/shop/tabbed/ShopItem.h"

#include "framework/ui/UIUtils.h"
#include "game/data/rows/KFShopInfo.h"
#include "game/forms/bonus/FreeGold.h"
#include "game/forms/common/ButtonColour.h"
#include "game/forms/shop/ShopActions.h"
#include "game/services/player/PlayerService.h"
#include "game/shell/Texts.h"
#include "game/shell/UiManager.h"

namespace KF::Main {

using namespace Engine;

ShopItem::ShopItem(Node& cell, const KFShopInfo& row)
    : mInfo(&row),
      mTf(cell),
      mName(cell.At<Text>("ItemName")),
      mIcon(cell.At<Image>("ItemIcon")),
      mNum(cell.At("TextNum")),
      mLastTime(cell.At<Text>("TextLastTime")),
      mBtnEquip(Hook("BtnEquip", &ShopItem::OnClickBtnEquip)),
      mBtnBuy(Hook("BtnBuy", &ShopItem::OnClickBtnBuy)),
      mBtnGoldBuy(Hook("BtnGoldBuy", &ShopItem::OnClickBtnGoldBuy)),
      mBtnAd(Hook("BtnAd", &ShopItem::OnClickBtnAd)),
      mBtnAdBuy(Hook("BtnAdBuy", &ShopItem::OnClickBtnAdBuy)),
      mTextSelect(cell.At<Text>("TextSelect")),
      mTextNum(cell.At<Text>("TextNum/Text")),
      mTfLock(cell.At("Lock")),
      mMoneyPrice(cell.At<Text>("BtnBuy/Content/Text")),
      mGoldPrice(cell.At<Text>("BtnGoldBuy/Content/Text")),
      mAdPrice(cell.At<Text>("BtnAdBuy/Content/Text")) {
    HideAll();
    Refresh();
}

// Looks the button up through mTf, so it can be called from the constructor's initialisers only
// after mTf is set.
Button& ShopItem::Hook(std::string_view name, void (ShopItem::*onClick)()) {
    auto& button = mTf->At<Button>(name);
    button.Clicked().Connect(this, onClick);
    return button;
}

bool ShopItem::CheckUse() const {
    return PlayerService::Instance().IsInUse(*mInfo);
}

bool ShopItem::CheckCanUse() const {
    return PlayerService::Instance().Owns(*mInfo);
}

// A cell passes from row to row, so whatever the last row switched on has to go before the new
// state is shown.
void ShopItem::HideAll() {
    for (const auto& button : {mBtnEquip, mBtnBuy, mBtnGoldBuy, mBtnAd, mBtnAdBuy}) button->GetNode().SetActive(false);
    mTfLock->SetActive(false);
    mTextSelect->GetNode().SetActive(false);
    mLastTime->SetText("");
}

void ShopItem::Refresh() {
    if (!mTf->IsActiveSelf()) return;
    mName->SetText(Localized(mInfo->Name()));
    // The name, picture and number are drawn whatever the state; the steps after this decide on
    // the button alone.
    mInfo->Type() == BuyType::AdGold ? ShowFreeCoins() : ShowGoods();
    HideAll();
    // The order matters: an item in use is normally owned as well, and would get an equip button
    // if ownership were tested first.
    if (CheckUse()) {
        mTextSelect->GetNode().SetActive(true);
    } else if (mInfo->IsSkin() && CheckCanUse()) {
        mBtnEquip->GetNode().SetActive(true);
    } else {
        RefreshInitState();
    }
}

void ShopItem::ShowGoods() {
    // A single item shows no count; a row with 5 shows "x5".
    mNum->SetActive(mInfo->Number() > 1);
    mTextNum->SetText("x" + PlayerService::ToBigNumberString(mInfo->Number()));
    UIUtils::ReplaceImageInAtlas(mIcon, mInfo->Texture(), true);
}

void ShopItem::ShowFreeCoins() {
    // The number of claims made today picks the next amount. The row's own picture stands for the
    // first claim, a fixed one for those after it.
    const int step = FreeGold::ClaimsToday();
    mNum->SetActive(true);
    mTextNum->SetText(FreeGold::IsLeftToday() ? fmt::format("x{}", PlayerService::Instance().GetBonusGold(step))
                                              : "Wait tomorrow");
    UIUtils::ReplaceImageInAtlas(mIcon, step == 0 ? mInfo->Texture() : "Common_Item/jinbi_2", true);
}

void ShopItem::RefreshInitState() {
    switch (mInfo->Type()) {
        // A free row can be equipped without being owned, so it gets the same button as an owned
        // skin.
        case BuyType::Free: mBtnEquip->GetNode().SetActive(true); break;
        case BuyType::CashSub: ShowSubscription(); break;
        case BuyType::CashBuy:
            mBtnBuy->GetNode().SetActive(true);
            mMoneyPrice->SetText(ShopActions::StorePrice(mInfo->Id(), "Loading"));
            break;
        case BuyType::GoldBuy:
            mBtnGoldBuy->GetNode().SetActive(true);
            mGoldPrice->SetText(PlayerService::ToBigNumberString(mInfo->Price()));
            break;
        case BuyType::AdGold: ShowFreeCoinsButton(); break;
        case BuyType::AdBuy:
            mBtnAdBuy->GetNode().SetActive(true);
            mAdPrice->SetText(ShopActions::AdProgress(*mInfo));
            break;
    }
}

// As in the big shop: gold while a claim is free, purple with the ad mark once it plays a video.
void ShopItem::ShowFreeCoinsButton() {
    const bool needsAd = FreeGold::NeedsAd();
    mBtnAd->GetNode().SetActive(true);
    mBtnAd->GetNode().At("Content/Icon").SetActive(needsAd);
    SetButtonColour(*mBtnAd, needsAd ? "purple" : "gold");
}

// A running subscription gets a text in place of a button. HideAll has emptied that text before,
// so a line without a subscription shows none.
void ShopItem::ShowSubscription() {
    if (PlayerService::Instance().CheckSub(mInfo->Id())) {
        mLastTime->SetText(ShopActions::SubscriptionOffer(mInfo->Id()));
    } else {
        mBtnBuy->GetNode().SetActive(true);
        mMoneyPrice->SetText(ShopActions::StorePrice(mInfo->Id(), "Loading", "/month"));
    }
}

void ShopItem::OnClickBtnEquip() {
    PlayerService::Instance().UseShopItem(mInfo->Id());
}

void ShopItem::OnClickBtnBuy() {
    ShopActions::ReportSelected(*mInfo);
    PlayerService::Instance().BuyShopItem(mInfo->Id());
}

void ShopItem::OnClickBtnGoldBuy() {
    ShopActions::ReportSelected(*mInfo);
    // Nothing is paid here: enough gold merely opens the confirm form, which receives the pointer
    // to the row.
    if (PlayerService::Instance().CheckGold(mInfo->Price(), true)) {
        UiManager::Instance().OpenForm(UIFormId::ShopConfirmForm, mInfo);
    }
}

void ShopItem::OnClickBtnAd() {
    // The answer can come after the form has gone, so the callback holds a handle and tests it,
    // where a bare `this` could dangle.
    ShopActions::ClaimFreeCoins(*mInfo, false, [item = Handle<ShopItem>(this)] {
        if (item) item->Refresh();
    });
}

void ShopItem::OnClickBtnAdBuy() {
    ShopActions::WatchAdFor(*mInfo);
}

}  // namespace KF::Main
