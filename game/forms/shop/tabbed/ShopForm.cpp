/*
 * Fills the tabbed shop from the KFShopInfo table. A tab click picks the rows with that tab's tag,
 * and the scroll list then asks for each cell through OnListItemRender, where a ShopItem draws the
 * row. Shop notifications redraw the cells without choosing the rows again. After a change of rows
 * the panel is fitted to their height.
 */
#include "game/forms/shop/tabbed/ShopForm.h"

#include <algorithm>

#include "engine/ui/controls/ScrollView.h"
#include "game/Constant.h"
#include "game/data/Tables.h"
#include "game/data/rows/KFShopInfo.h"
#include "game/services/StatId.h"
#include "game/services/StatisticsService.h"

namespace KF::Main {

using namespace Engine;

ENGINE_COMPONENT(ShopForm);

void ShopForm::OnInit(const std::any& userData) {
    KFForm::OnInit(userData);
    for (int tab = 0; tab < std::ssize(mTabTitles); ++tab) {
        mTabList.emplace_back(At(fmt::format("Content/TabGroup/Tab{}", tab + 1)),
                              std::bind_front(&ShopForm::OnClickTab, this), tab, mTabTitles[tab]);
    }
    mBtnClose = Hook<ShopForm>("Content/BtnClose", &ShopForm::Close);
    mScrollList = At<UI::ScrollList>("Content/ScrollView");
    mScrollList->onItemRender.Connect(this, &ShopForm::OnListItemRender);
    mScrollList->onInitScrollList.Connect(this, &ShopForm::FitPanel);
    mPanel = At("Content");
    // FitPanel always starts from this stored edge, so repeated fits do not add up.
    mPanelBottom = mPanel->GetRect().OffsetMin();
}

void ShopForm::OnOpen(const std::any& userData) {
    KFForm::OnOpen(userData);
    Listen({Notification::EventId_Shop}, &ShopForm::OnNotification);
    // If tab 0 is already current this returns at once, and the RefreshViewItem below is what
    // brings the cells up to date.
    OnClickTab(0);
    BeginVisit();
    mScrollList->RefreshViewItem();
}

void ShopForm::OnClose(bool isShutdown, const std::any& userData) {
    KFForm::OnClose(isShutdown, userData);
    if (!isShutdown) ReportChangedSkins();
}

void ShopForm::OnClickTab(int index) {
    if (index == mCurTabIndex) return;
    for (int tab = 0; ShopButton & button : mTabList) button.SetSelected(tab++ == index);
    RefreshList(index);
    StatisticsService::Instance().OnEvent(StatId::ShopTab(index));
}

void ShopForm::RefreshList(int index) {
    mCurTabIndex = index;
    mCurShopDatas.clear();
    for (const KFShopInfo* row : AllRows<KFShopInfo>()) {
        // Tabs count from 0 and tags from 1: tab 2, "Cards", takes the rows tagged 3.
        if (row->Tag() == static_cast<UseShopType>(index + 1)) mCurShopDatas.push_back(row);
    }
    mScrollList->SetChildCount(static_cast<int>(mCurShopDatas.size()));
    mScrollList->GetScrollView()->StopMovement();
    mScrollList->BackTop();
    FitPanel();
}

// A short list would leave a bare well under it, so the panel ends below its last line. Its top stays, and so do the
// tabs, and the view keeps its size, so that a longer tab has its rows ready. A list is first measured when it starts.
void ShopForm::FitPanel() {
    const float listed = mScrollList->ContentSize().y;
    if (listed == 0) return;
    // With a view 900 high, 600 of rows raise the lower edge by 300, while 1200 of rows give -300,
    // which becomes 0.
    const float spare = std::max(0.0f, mScrollList->GetNode().GetRect().Size().y - listed);
    mPanel->GetRect().SetOffsetMin(mPanelBottom + Vec2(0, spare));
}

void ShopForm::OnListItemRender(int index, Node& cell) {
    const KFShopInfo& row = *mCurShopDatas.at(index);
    // The item is built, and its buttons connected, just the first time a cell turns up. A reused
    // cell keeps its item and gets the new row through SetData.
    ShopItem& item = mShopList.try_emplace(&cell, cell, row).first->second;
    item.SetData(row);
    item.Refresh();
}

void ShopForm::OnNotification(const KFEventArgs& /*event*/) {
    mScrollList->RefreshViewItem();
}

}  // namespace KF::Main
