/*
 * Fills a tabbed shop with cells from the shop table and keeps its list, scroll bar, gold display
 * and banner up to date while it is open. Choosing a tab leads through ReloadTabView to
 * RefreshList, which selects and sorts the rows in mCurShopDatas; the list then asks
 * OnListItemRender to draw each cell from them. Shop and player notifications redraw in place,
 * while restored purchases rebuild the tab. TouchScrollbar decides who leads: the bar moves the
 * list while it is pressed, and follows it otherwise.
 */
#include "game/forms/shop/BigShopForm.h"

#include <algorithm>

#include "engine/fields/Fields.h"
#include "engine/ui/controls/ScrollView.h"
#include "framework/core/KFNotification.h"
#include "game/Constant.h"
#include "game/data/Tables.h"
#include "game/data/rows/KFShopInfo.h"
#include "game/forms/common/TableBackground.h"
#include "game/forms/shop/BigShopItem.h"
#include "game/platform/PlatformComponent.h"
#include "game/services/AdService.h"
#include "game/services/StatId.h"
#include "game/services/StatisticsService.h"
#include "game/services/player/PlayerService.h"
#include "game/services/player/TrySkinDataManager.h"
#include "game/services/rewards/AssetEffectManager.h"
#include "game/shell/GameEntry.h"
#include "game/shell/UiManager.h"

namespace KF::Main {

using namespace Engine;

namespace {

constexpr float kShopListLeft = 67.66479f;
// Space kept free below the list while a banner is shown.
constexpr float kShopBannerRoom = 130;
constexpr float kShopCellGap = 16;
/// The list's left and right margins together.
constexpr float kShopListMargins = 24;

/// The cells of a tab share the list's width, and their rows fit the view.
struct ShopGrid {
    // Cells in one row; FitCells derives their width from this number.
    int columns;
    float cellHeight;
    /// What shows of the row after the last whole one.
    float peek;
};

/// By ShopUIType. The tables' cells are lower, so that the title of a third row shows over the fade.
constexpr std::array<ShopGrid, 3> kShopGrids = {{{3, 244, 49}, {4, 270, 0}, {3, 270, 0}}};

// The two skin tabs each take one tag. The remaining tab gathers two, and a row with any other tag
// appears on no tab.
bool IsOnShopTab(const KFShopInfo& row, ShopUIType tab) {
    if (tab == ShopUIType::Background) return row.Tag() == UseShopType::Bg;
    if (tab == ShopUIType::Card) return row.Tag() == UseShopType::Card;
    return row.Tag() == UseShopType::AdWipe || row.Tag() == UseShopType::CardRecord;
}

}  // namespace

ENGINE_COMPONENT(BigShopForm);

void BigShopForm::ListFields(Fields& fields) {
    KFForm::ListFields(fields);
    fields("Bg", Bg);
    fields("CloseButton", CloseButton);
    fields("GoldNode", GoldNode);
    fields("ScrollList", ScrollList);
    fields("ScrollbarVertical", ScrollbarVertical);
    fields("ScrollRectTransform", ScrollRectTransform);
    // The names count from 1 while the array counts from 0: mTabs[0] is bound to TabButton1 and
    // its two nodes.
    for (size_t index = 0; index < mTabs.size(); ++index) {
        fields(fmt::format("TabButton{}", index + 1), mTabs[index].button);
        fields(fmt::format("TabSelectNode{}", index + 1), mTabs[index].selectNode);
        fields(fmt::format("TabNormalNode{}", index + 1), mTabs[index].normalNode);
    }
}

void BigShopForm::OnInit(const std::any& userData) {
    KFForm::OnInit(userData);
    CloseButton->Clicked().Connect(this, [this] { Close(); });
    for (size_t index = 0; index < mTabs.size(); ++index) {
        // The position in mTabs is cast to the tab type, so the order of the buttons must follow
        // the order of ShopUIType.
        mTabs[index].button->Clicked().Connect(this,
                                               [this, index] { OnClickTabButton(static_cast<ShopUIType>(index)); });
    }
    ScrollList->onItemRender.Connect(this, &BigShopForm::OnListItemRender);
    ScrollbarVertical->onPointerDown.Connect(this, &BigShopForm::ScrollbarOnPointerDown);
    ScrollbarVertical->onPointerUp.Connect(this, &BigShopForm::ScrollbarOnPointerUp);
    ScrollbarVertical->ValueChanged().Connect(this, &BigShopForm::ScrollbarOnValueChanged);
}

void BigShopForm::OnOpen(const std::any& userData) {
    KFForm::OnOpen(userData);
    CheckCanShowBanner();
    PlayerService::Instance().ResumptionOfpurchase();
    KFNotification::Push(this, Notification::EventId_Home_Gold, Notification::Home_Gold_ForceResetAssetDepth);
    // Gives the effect manager this form's gold display as a target; OnClose takes it back, so
    // that it does not outlast the visit.
    AssetEffectManager::Instance().EndTransform_ShopGold = GoldNode->GetNode();
    Listen({Notification::EventId_Shop, Notification::EventId_PlayerInfo}, &BigShopForm::OnNotification);
    Listen({Notification::EventId_Purchase}, &BigShopForm::OnPurchase);

    RefreshTableBg(false);
    RefreshGold(true);
    TouchScrollbar = false;
    // Assigned directly, because SetShopUIType returns early when the tab is unchanged and would
    // leave the old list of a shop closed on this same tab.
    mShopUIType = ShopUIType::Background;
    ReloadTabView();
    BeginVisit();
    // Bound to WhileOpen, so the connection lasts for one opening and reopening does not add up
    // handlers.
    GameEntry::Platform->OnRecheckReturnData.Connect(WhileOpen(), [this] { OnRecheckReturnData(); });
}

void BigShopForm::OnClose(bool isShutdown, const std::any& userData) {
    KFForm::OnClose(isShutdown, userData);
    // On shutdown no other form is opened and the managers are left alone.
    if (isShutdown) return;
    AssetEffectManager::Instance().EndTransform_ShopGold = nullptr;
    // The try-out is offered only after a visit for which ReportChangedSkins returns false.
    if (!ReportChangedSkins()) OfferSkinTryOut();
    CloseBanner();
}

// Opens the try-out form only if the manager allows a popup, an ad is available and there is a
// skin to offer.
void BigShopForm::OfferSkinTryOut() {
    TrySkinDataManager& tryOuts = TrySkinDataManager::Instance();
    const bool hasAd = AdService::Instance().CheckAd(AdId::kSkinTry);
    const bool hasSkin = tryOuts.GetRandomShopInfo() != nullptr;
    if (tryOuts.CanShowPopupWindow() && hasAd && hasSkin) UiManager::Instance().OpenForm(UIFormId::SkinTryFreeForm);
}

void BigShopForm::SetShopUIType(ShopUIType tab) {
    if (tab == mShopUIType) return;
    mShopUIType = tab;
    ReloadTabView();
}

// The tap is reported even when the tab was already the current one; SetShopUIType then changes
// nothing.
void BigShopForm::OnClickTabButton(ShopUIType tab) {
    SetShopUIType(tab);
    StatisticsService& statistics = StatisticsService::Instance();
    if (tab == ShopUIType::Feature) {
        statistics.OnEvent(StatId::kShopSubscriptionTab);
        statistics.OnEvent(StatId::kShopCoinsTab);
    } else {
        statistics.OnEvent(tab == ShopUIType::Card ? StatId::kShopCardsTab : StatId::kShopBackgroundTab);
    }
}

void BigShopForm::ReloadTabView() {
    for (size_t index = 0; index < mTabs.size(); ++index) {
        const bool isCurrent = static_cast<ShopUIType>(index) == mShopUIType;
        mTabs[index].selectNode->SetActive(isCurrent);
        mTabs[index].normalNode->SetActive(!isCurrent);
    }
    RefreshList();
}

void BigShopForm::RefreshList() {
    // Emptied before the cells change size and the rows are replaced, because OnListItemRender
    // looks its index up in mCurShopDatas and must not meet an index from the previous tab.
    ScrollList->SetChildCount(0);
    FitCells();

    mCurShopDatas.clear();
    for (const KFShopInfo* row : AllRows<KFShopInfo>()) {
        if (IsOnShopTab(*row, mShopUIType)) mCurShopDatas.push_back(row);
    }
    // Stable, so rows of equal order keep their sequence from the table.
    std::ranges::stable_sort(mCurShopDatas, {}, &KFShopInfo::Order);
    ScrollList->SetChildCount(static_cast<int>(mCurShopDatas.size()));
    // A glide left over from the previous tab would carry the new list away from the top.
    ScrollList->GetScrollView()->StopMovement();
    ScrollList->BackTop();

    // 1 is the top of the list. A change reported by this call has no effect on the list unless
    // the bar is being pressed.
    ScrollbarVertical->SetValue(1);
    ScrollList->GetScrollView()->SetScrollbarsAllowed(mShopUIType == ShopUIType::Background);
}

// Refitting the cells may disturb the scroll position, so it is saved first and put back before
// the visible cells are redrawn.
void BigShopForm::OnScreenResized() {
    const Vec2 scrolled = ScrollList->GetCutContentPosition();
    FitCells();
    ScrollList->SetCutContentPosition(scrolled);
    ScrollList->RefreshViewItem();
}

void BigShopForm::FitCells() {
    const auto [columns, cellHeight, peek] = kShopGrids.at(static_cast<size_t>(mShopUIType));
    const float room = ScrollList->GetRect().Size().x - kShopListMargins;
    ScrollList->SetPeek(peek);
    ScrollList->SetMaxPerLine(columns);
    // A row of n cells has n - 1 gaps, so one gap is added before dividing and taken off each cell
    // again. In a list 1024 wide, room is 1000: three columns give floor(1016 / 3) - 16 = 322, and
    // 3 * 322 + 2 * 16 = 998 fits. Rounding down keeps the row from growing wider than the room.
    ScrollList->ReSize({std::floor((room + kShopCellGap) / static_cast<float>(columns)) - kShopCellGap, cellHeight});
}

void BigShopForm::OnListItemRender(int index, Node& cell) {
    cell.Require<BigShopItem>().ReloadData(*mCurShopDatas.at(index), mShopUIType);
}

void BigShopForm::OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {
    // Quietly: the scroll view follows its bar, and would stop gliding at its own place.
    if (!TouchScrollbar)
        ScrollbarVertical->SetValueWithoutNotify(ScrollList->GetScrollView()->VerticalNormalizedPosition());
}

void BigShopForm::ScrollbarOnPointerDown(float value) {
    // Set before the call below, which ignores values while the bar is not pressed.
    TouchScrollbar = true;
    // A press beside the handle has moved it already.
    ScrollbarOnValueChanged(value);
}

void BigShopForm::ScrollbarOnPointerUp(float /*value*/) {
    TouchScrollbar = false;
}

void BigShopForm::ScrollbarOnValueChanged(float value) {
    // Values that do not come from a press are dropped, so that resetting the bar in RefreshList
    // does not move the list.
    if (TouchScrollbar) ScrollList->GetScrollView()->SetVerticalNormalizedPosition(value);
}

// Decides on the banner and the list's lower edge together, so that the banner does not cover the
// last row: the edge is raised by kShopBannerRoom with a banner, and by 0 without.
void BigShopForm::CheckCanShowBanner() {
    AdService& ads = AdService::Instance();
    const bool hasBanner = ads.CheckAdBigShopBanner();
    ScrollRectTransform->GetRect().SetOffsetMin({kShopListLeft, hasBanner ? kShopBannerRoom : 0});
    if (hasBanner) {
        ads.ShowBanner(UIFormId::BigShopForm, AdService::BottomBannerId);
    } else {
        ads.NotShowBanner(UIFormId::BigShopForm);
    }
}

void BigShopForm::CloseBanner() {
    AdService::Instance().CloseBanner(UIFormId::BigShopForm);
}

void BigShopForm::RefreshTableBg(bool keep) {
    TableBackground::Refresh(*Bg, keep);
}

void BigShopForm::RefreshGold(bool init) {
    GoldNode->RefreshGoldAnim(init);
}

void BigShopForm::OnRecheckReturnData() {
    ReloadTabView();
}

void BigShopForm::OnPurchase(const KFEventArgs& event) {
    // Restored purchases may change what several cells show, so the tab is rebuilt, which also
    // takes the list back to the top.
    if (event.EventType == Notification::Purchase_ResumptionOfPurchase) ReloadTabView();
}

void BigShopForm::OnNotification(const KFEventArgs& event) {
    if (event.EventType == Notification::Player_RefreshGold) {
        RefreshGold(false);
    } else if (event.EventType == Notification::Shop_UseItem) {
        // The payload of this event is the kind of item used, as an int; only a background changes
        // what lies behind the shop.
        if (event.Payload<int>() == static_cast<int>(UseShopType::Bg)) RefreshTableBg(true);
    }
    // Applies to each event of the shop group, whatever its type. Only the cells in view are
    // redrawn, so the player keeps the place in the list.
    if (event.Id() == Notification::EventId_Shop) ScrollList->RefreshViewItem();
}

}  // namespace KF::Main
