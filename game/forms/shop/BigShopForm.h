/*
 * Holds the state of a tabbed shop screen that lists one tab's rows at a time. The base class
 * keeps those rows in mCurShopDatas and remembers the skins the visit began with; this class adds
 * the current tab, the list and a separate scrollbar with its own press, release and change
 * handlers. OnListItemRender gets an index and the cell node to fill.
 */
#pragma once

#include <array>

#include "engine/ui/graphics/Image.h"
#include "framework/ui/lists/ScrollList.h"
#include "game/forms/common/GoldCounter.h"
#include "game/forms/shop/ShopFormBase.h"
#include "game/forms/shop/ShopScrollbar.h"
#include "game/forms/shop/ShopUIType.h"

namespace KF::Main {

/// The shop screen: tables, card backs and features on three tabs. Opened without data. A player who leaves with the
/// skins they came with may be offered one to try.
class BigShopForm : public ShopFormBase {
public:
    ShopUIType GetShopUIType() const { return mShopUIType; }
    void SetShopUIType(ShopUIType tab);

    void ListFields(Engine::Fields& fields) override;

protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    // The array of these has three slots and is indexed by ShopUIType, so a fourth enum value
    // needs a larger array too: std::array does not check the index in operator[].
    struct Tab {
        Engine::Handle<Engine::Button> button;
        Engine::Handle<Engine::Node> selectNode;
        Engine::Handle<Engine::Node> normalNode;
    };

    void OnClickTabButton(ShopUIType tab);
    void ReloadTabView();
    void RefreshList();
    void FitCells();
    void OnScreenResized() override;
    void OnListItemRender(int index, Engine::Node& cell);

    void ScrollbarOnPointerDown(float value);
    void ScrollbarOnPointerUp(float value);
    void ScrollbarOnValueChanged(float value);

    void CheckCanShowBanner();
    // Static, so it cannot read the form's tab or rows.
    static void CloseBanner();
    void RefreshTableBg(bool keep);
    void RefreshGold(bool init);
    static void OfferSkinTryOut();

    void OnRecheckReturnData();
    void OnPurchase(const KFEventArgs& event);
    void OnNotification(const KFEventArgs& event);

    Engine::Handle<Engine::Image> Bg;
    Engine::Handle<Engine::Button> CloseButton;
    Engine::Handle<GoldCounter> GoldNode;
    Engine::Handle<UI::ScrollList> ScrollList;
    Engine::Handle<ShopScrollbar> ScrollbarVertical;
    Engine::Handle<Engine::Node> ScrollRectTransform;
    /// By ShopUIType.
    std::array<Tab, 3> mTabs;

    // ShopUIType::Background is the table tab; BigShopItem starts from the same value.
    ShopUIType mShopUIType = ShopUIType::Background;
    bool TouchScrollbar = false;
};

}  // namespace KF::Main
