/*
 * Declares the line that ShopForm keeps for each list cell. The cell stays the same while its row
 * changes: SetData swaps the row and Refresh draws it.
 */
#pragma once

#include "engine/scene/Node.h"
#include "engine/text/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"

namespace KF::Main {

class KFShopInfo;

/// A line of the four-tab shop: one row, with the one button that fits its state.
class ShopItem : public Engine::Object {
public:
    // Draws the row at once. The clicks are connected to this very object, so it must stay where
    // it was built, as it does in ShopForm's std::map.
    ShopItem(Engine::Node& cell, const KFShopInfo& row);

    // Keeps a pointer, so the row must outlive the item. The cell shows the old row until Refresh
    // is called.
    void SetData(const KFShopInfo& row) { mInfo = &row; }
    /// Does nothing while the list has put the cell aside.
    void Refresh();

private:
    Engine::Button& Hook(std::string_view name, void (ShopItem::*onClick)());
    bool CheckUse() const;
    bool CheckCanUse() const;

    void HideAll();
    void ShowGoods();
    void ShowFreeCoins();
    void RefreshInitState();
    void ShowFreeCoinsButton();
    void ShowSubscription();

    void OnClickBtnEquip();
    void OnClickBtnBuy();
    void OnClickBtnGoldBuy();
    void OnClickBtnAd();
    void OnClickBtnAdBuy();

    const KFShopInfo* mInfo;
    // Must stay declared ahead of the buttons: members are initialised in this order, and Hook
    // finds the buttons through it.
    Engine::Handle<Engine::Node> mTf;
    Engine::Handle<Engine::Text> mName;
    Engine::Handle<Engine::Image> mIcon;
    Engine::Handle<Engine::Node> mNum;
    Engine::Handle<Engine::Text> mLastTime;
    Engine::Handle<Engine::Button> mBtnEquip;
    Engine::Handle<Engine::Button> mBtnBuy;
    Engine::Handle<Engine::Button> mBtnGoldBuy;
    Engine::Handle<Engine::Button> mBtnAd;
    Engine::Handle<Engine::Button> mBtnAdBuy;
    Engine::Handle<Engine::Text> mTextSelect;
    Engine::Handle<Engine::Text> mTextNum;
    Engine::Handle<Engine::Node> mTfLock;
    Engine::Handle<Engine::Text> mMoneyPrice;
    Engine::Handle<Engine::Text> mGoldPrice;
    Engine::Handle<Engine::Text> mAdPrice;
};

}  // namespace KF::Main
