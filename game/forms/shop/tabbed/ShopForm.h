#pragma once

#include <array>
#include <list>
#include <map>

#include "framework/ui/lists/ScrollList.h"
#include "game/forms/shop/ShopFormBase.h"
#include "game/forms/shop/tabbed/ShopButton.h"
#include "game/forms/shop/tabbed/ShopItem.h"

namespace KF::Main {

/// The plain shop: a tab for each kind of item, and a line for each item. Opened without data; no screen leads to it.
class ShopForm : public ShopFormBase {
protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

private:
    /// In the order of UseShopType, from 1.
    static constexpr std::array<std::string_view, 4> mTabTitles = {"Subscription", "Coins", "Cards", "Background"};

    void OnClickTab(int index);
    void RefreshList(int index);
    void FitPanel();
    void OnListItemRender(int index, Engine::Node& cell);
    void OnNotification(const KFEventArgs& event);

    Engine::Handle<Engine::Button> mBtnClose;
    std::list<ShopButton> mTabList;
    /// By cell. The list keeps its cells for as long as the form lives.
    std::map<const Engine::Node*, ShopItem> mShopList;
    int mCurTabIndex = -1;
    Engine::Handle<UI::ScrollList> mScrollList;
    Engine::Handle<Engine::Node> mPanel;
    /// The panel's lower edge, as the layout puts it for a list that fills the view.
    Engine::Vec2 mPanelBottom;
};

}  // namespace KF::Main
