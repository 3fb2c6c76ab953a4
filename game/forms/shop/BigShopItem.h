/*
 * Declares a reusable list cell that looks at a shop row without owning it. ReloadData is the way
 * in: it sets the row and the tab, which together decide what the private Show methods draw and
 * where a tap leads. Nothing else is remembered between redraws, so ownership, use and prices are
 * asked for afresh.
 */
#pragma once

#include "engine/text/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "game/forms/shop/ShopUIType.h"

namespace KF::Main {

// A forward declaration is enough, since the header uses the row only by pointer and reference.
class KFShopInfo;

/// A cell of the shop screen: one row in the look of its tab, with the way to get it or put it to use.
class BigShopItem : public Engine::Component {
public:
    void ReloadData(const KFShopInfo& row, ShopUIType tab);

    void ListFields(Engine::Fields& fields) override;

protected:
    void OnCreate() override;

private:
    bool CheckUse() const;
    bool CheckCanUse() const;

    void HideAll();
    // Redraws the current row from scratch, so it can be called again whenever ownership or
    // progress changes, but not before ReloadData.
    void Refresh();
    void ShowTabLook();
    void ShowOffer();
    void ShowSubscription();
    void ShowStoreItem();
    void ShowFreeCoins();
    void SetIcon(std::string_view path, float scale);
    void ShowStorePlate(std::string_view text);

    void OnClickViewButton();
    void OnClickBuyButton();
    // `sound` is false when the caller has already played the click.
    void OnClickBuyButtonBuySound(bool sound);
    void OnClickBtnBuy();
    void OnClickBtnGoldBuy();
    void OnClickBtnAd();
    void OnFreeGold();
    void OnClickBtnEquip();

    Engine::Handle<Engine::Image> BgIcon;
    Engine::Handle<Engine::Image> Effect;
    Engine::Handle<Engine::Image> Icon;
    Engine::Handle<Engine::Button> ViewButton;
    Engine::Handle<Engine::Button> BuyButton;
    Engine::Handle<Engine::Node> ViewIcon;
    Engine::Handle<Engine::Node> GoldNode;
    Engine::Handle<Engine::Node> AdNode;
    Engine::Handle<Engine::Node> IAPNode;
    Engine::Handle<Engine::Text> GoldText;
    Engine::Handle<Engine::Text> AdText;
    Engine::Handle<Engine::Text> IAPText;
    Engine::Handle<Engine::Node> SelectFrame;
    Engine::Handle<Engine::Node> OwnedNode;
    Engine::Handle<Engine::Text> TitleMiddle;
    Engine::Handle<Engine::Text> TitleTop;
    Engine::Handle<Engine::Text> TitleBottom;
    Engine::Handle<Engine::Node> TimeLimitNode;
    Engine::Handle<Engine::Text> TimeLimitText;

    // Null until the first ReloadData, and not owned.
    const KFShopInfo* mInfo = nullptr;
    ShopUIType mShopUIType = ShopUIType::Background;
};

}  // namespace KF::Main
