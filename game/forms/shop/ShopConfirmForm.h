#pragma once

#include "engine/text/Text.h"
#include "engine/ui/graphics/Image.h"
#include "game/forms/shop/ShopDialog.h"

namespace KF::Main {

/// Asks before a purchase in the four-tab shop. The player service closes it when the purchase succeeds.
class ShopConfirmForm : public ShopDialog {
protected:
    void OnInit(const std::any& userData) override;
    void OnOpenRow() override { ShowConfirm(*mInfo); }

private:
    void ShowConfirm(const KFShopInfo& row);
    void ShowPrice(const KFShopInfo& row);
    void OnClickItemBuy();

    Engine::Handle<Engine::Text> mTitle;
    Engine::Handle<Engine::Image> mItemIcon;
    Engine::Handle<Engine::Button> mItemBuy;
    Engine::Handle<Engine::Node> mTfItemCount;
    Engine::Handle<Engine::Text> mItemCount;
    Engine::Handle<Engine::Text> mPrice;
    Engine::Handle<Engine::Image> mPriceIcon;
};

}  // namespace KF::Main
