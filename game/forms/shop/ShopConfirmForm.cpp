/*
 * Shows one shop row with its picture, amount and price, and buys it on a tap. OnInit looks up the
 * nodes by path once; each opening then refills them through ShowConfirm, which leaves the price
 * to ShowPrice.
 */
#include "game/forms/shop/ShopConfirmForm.h"

#include "framework/core/math/MathUtils.h"
#include "framework/ui/UIUtils.h"
#include "game/data/rows/KFShopInfo.h"
#include "game/forms/shop/ShopActions.h"
#include "game/services/LocalABGroupManager.h"
#include "game/services/player/PlayerService.h"
#include "game/shell/Texts.h"

namespace KF::Main {

using namespace Engine;

ENGINE_COMPONENT(ShopConfirmForm);

void ShopConfirmForm::OnInit(const std::any& userData) {
    KFForm::OnInit(userData);
    // The type is spelled out because Close is inherited: &ShopConfirmForm::Close is a pointer to
    // a member of the base class, so deduction would not arrive at ShopConfirmForm.
    Hook<ShopConfirmForm>("Panel/BtnCloseConfim", &ShopConfirmForm::Close);
    mTitle = At<Text>("Panel/Ribbon/Title");
    mItemBuy = Hook("Panel/Item/BtnBuy", &ShopConfirmForm::OnClickItemBuy);
    mItemIcon = At<Image>("Panel/Item/ItemIcon");
    mTfItemCount = At("Panel/Item/TextNum");
    // This and the two lookups below start from nodes found above, so those must be resolved
    // first.
    mItemCount = mTfItemCount->At<Text>("Text");
    mPrice = mItemBuy->GetNode().At<Text>("Text");
    mPriceIcon = mItemBuy->GetNode().At<Image>("Image");
}

void ShopConfirmForm::ShowConfirm(const KFShopInfo& row) {
    mTitle->SetText(Localized(row.Name()));
    UIUtils::ReplaceImageInAtlas(mItemIcon, LocalABGroupManager::Instance().GetDefaultBGIcon(row), true);
    // A single item shows no count: Number 1 hides the node, Number 2 shows it.
    mTfItemCount->SetActive(row.Number() > 1);
    mItemCount->SetText("x" + MathUtils::GetFormattedData(row.Number(), 2, ','));
    ShowPrice(row);
}

void ShopConfirmForm::ShowPrice(const KFShopInfo& row) {
    const BuyType type = row.Type();
    if (type == BuyType::GoldBuy) {
        mPriceIcon->GetNode().SetActive(true);
        mPrice->SetText(PlayerService::ToBigNumberString(row.Price()));
    } else if (type == BuyType::CashBuy || type == BuyType::CashSub) {
        mPriceIcon->GetNode().SetActive(false);
        // StorePrice adds "/mon" only to a known price, so the loading text never carries it.
        mPrice->SetText(
            ShopActions::StorePrice(row.Id(), Localized("LoadingKey"), type == BuyType::CashSub ? "/mon" : ""));
    }
}

void ShopConfirmForm::OnClickItemBuy() {
    // Sent before the purchase starts, so it counts taps and not completed sales.
    ShopActions::Report("shopconfirm_", *mInfo);
    PlayerService::Instance().BuyShopItem(mInfo->Id());
}

}  // namespace KF::Main
