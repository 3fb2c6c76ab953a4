#include "game/forms/shop/tabbed/ShopForm.h"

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
}

void ShopForm::OnOpen(const std::any& userData) {
    KFForm::OnOpen(userData);
    Listen({Notification::EventId_Shop}, &ShopForm::OnNotification);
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
        if (row->Tag() == static_cast<UseShopType>(index + 1)) mCurShopDatas.push_back(row);
    }
    mScrollList->SetChildCount(static_cast<int>(mCurShopDatas.size()));
    mScrollList->GetScrollView()->StopMovement();
    mScrollList->BackTop();
}

void ShopForm::OnListItemRender(int index, Node& cell) {
    const KFShopInfo& row = *mCurShopDatas.at(index);
    ShopItem& item = mShopList.try_emplace(&cell, cell, row).first->second;
    item.SetData(row);
    item.Refresh();
}

void ShopForm::OnNotification(const KFEventArgs& /*event*/) {
    mScrollList->RefreshViewItem();
}

}  // namespace KF::Main
