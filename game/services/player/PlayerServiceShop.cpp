/*
 * Decides which shop items the player owns or uses, takes payment in gold or through the
 * platform's store, and hands over what was bought. Gold and store purchases both end in
 * OnBuySuccess, which branches on the row's tag, while items paid for with ads are granted by
 * AddItemShowAdCount. Ownership is read from the saved Data. HaveObtaineds is a working list that
 * InitShop builds from Data, and TrySkinDataManager uses it to leave skins out of its offers, so
 * granting a skin has to add its id there too.
 */
#include <algorithm>

#include "framework/core/KFNotification.h"
#include "framework/platform/records/KFPayData.h"
#include "game/Constant.h"
#include "game/data/Tables.h"
#include "game/data/rows/KFShopInfo.h"
#include "game/platform/PlatformComponent.h"
#include "game/services/SavedRecords.h"
#include "game/services/StatisticsService.h"
#include "game/services/player/PlayerService.h"
#include "game/services/player/TrySkinDataManager.h"
#include "game/services/rewards/RewardData.h"
#include "game/shell/GameEntry.h"
#include "game/shell/Texts.h"
#include "game/shell/UiManager.h"

namespace KF::Main {
namespace {

// The first free row in table order wins, so the order of the rows decides the default skin. 0
// means that the tag has no free row.
int FirstFreeSkin(UseShopType tag) {
    for (const KFShopInfo* row : AllRows<KFShopInfo>()) {
        if (row->Tag() == tag && row->Type() == BuyType::Free) return row->Id();
    }
    return 0;
}

/// False when the id was there already.
bool AppendShopIdOnce(std::vector<int>& ids, int id) {
    if (std::ranges::count(ids, id) > 0) return false;
    ids.push_back(id);
    return true;
}

void ReportShopEvent(std::string_view prefix, const KFShopInfo& info) {
    StatisticsService::Instance().OnEvent(fmt::format("{}{}", prefix, info.Id()));
}

}  // namespace

void PlayerService::InitShop() {
    // A saved id that the table does not list under its tag gives way to the free default.
    if (!KFShopInfo::Exists(Data.UseCardId(), UseShopType::Card)) Data.SetUseCardId(GetInitUseCardId());
    if (!KFShopInfo::Exists(Data.UseBgId(), UseShopType::Bg)) Data.SetUseBgId(GetInitUseBgId());

    // Assigning drops the old content, so a second call leaves no stale ids. An id may occur twice
    // here, which does not matter to a search for presence.
    HaveObtaineds = {GetInitUseCardId(), GetInitUseBgId()};
    for (const auto& item : Data.IsShowAdItem()) HaveObtaineds.push_back(item->ShopId());
    for (const auto& item : Data.SubItemList()) HaveObtaineds.push_back(item->ShopId());
    for (const int id : Data.IsBuyShopIds()) HaveObtaineds.push_back(id);
}

int PlayerService::GetInitUseCardId() const {
    return FirstFreeSkin(UseShopType::Card);
}

int PlayerService::GetInitUseBgId() const {
    return FirstFreeSkin(UseShopType::Bg);
}

// For an ad item the price is a number of ads: at a price of 3, a count of 2 is not yet owned and
// 3 is. Whatever is neither free nor paid with ads must be in the bought list.
bool PlayerService::Owns(const KFShopInfo& info) const {
    if (info.Type() == BuyType::Free) return true;
    if (info.Type() == BuyType::AdBuy) return GetItemShowAdCount(info.Id()) >= info.Price();
    return std::ranges::count(Data.IsBuyShopIds(), info.Id()) > 0;
}

bool PlayerService::IsInUse(const KFShopInfo& info) const {
    // IsSkin has to be tested as well, because any tag other than Card is compared with UseBgId.
    return info.IsSkin() && info.Id() == (info.Tag() == UseShopType::Card ? Data.UseCardId() : Data.UseBgId());
}

void PlayerService::BuyShopItem(int shopId) {
    // An id without a row is ignored.
    if (const KFShopInfo* info = FindRow<KFShopInfo>(shopId)) BuyShopItemBuyNew(*info);
}

void PlayerService::BuyShopItemBuyNew(const KFShopInfo& info) {
    // Only skins are refused when owned; gold packs and subscriptions can be bought again. Free
    // and ad rows match neither branch below, so nothing happens for them.
    if (info.IsSkin() && Owns(info)) return;
    if (info.Type() == BuyType::CashSub || info.Type() == BuyType::CashBuy) {
        PayInStore(info);
    } else if (info.Type() == BuyType::GoldBuy && CheckGold(info.Price(), true)) {
        AddGold(-info.Price(), true, true);
        OnBuySuccess(info);
    }
}

void PlayerService::PayInStore(const KFShopInfo& info) {
    // A missing price and an empty one are treated alike: the player sees a tip and no payment
    // starts.
    if (GetShopPrice(info.Id()).value_or("").empty()) {
        UiManager::Instance().ShowTips(Localized("ConnectingNetworkKey"));
        return;
    }
    // The callback may run after this call has returned, so it captures the id by value and finds
    // the row again instead of keeping the reference.
    GameEntry::Platform->ToPay(info.Id(), [id = info.Id()](const KFPayData& payment) {
        if (payment.mStatus != CallBackStatus::CALL_SUCCESS) return;
        Instance().OnBuySuccess(RowOf<KFShopInfo>(id));
        // The store reports a gold pack only once.
        SavedRecords::Flush();
    });
}

// Reached only after payment. A skin is recorded, put to use and shown; a CardRecord row pays out
// its Number in gold; an AdWipe row goes to OnBuySub, which shows the reward itself.
void PlayerService::OnBuySuccess(const KFShopInfo& info) {
    ReportShopEvent("shopresult_", info);
    if (info.IsSkin()) {
        // Recorded before UseShopItem sends its notification, so a listener that asks Owns already
        // gets true.
        Data.EditIsBuyShopIds().push_back(info.Id());
        UseShopItem(info.Id());
        ShowShopReward(info.Id(), info.Number());
    } else if (info.Tag() == UseShopType::CardRecord) {
        AddGold(info.Number(), false, false);
        ShowShopReward(RewardKind::kGold, info.Number());
    } else if (info.Tag() == UseShopType::AdWipe) {
        OnBuySub(info.Id());
    }
    UiManager::Instance().CloseForm(UIFormId::ShopConfirmForm);
    UiManager::Instance().CloseForm(UIFormId::ShopPreviewForm);
    KFNotification::Push(this, Notification::EventId_Shop, Notification::Shop_Update);
}

// Only displays the reward: callers have granted the item beforehand, and IsGranted carries that
// to the form.
void PlayerService::ShowShopReward(int id, int num) {
    const auto reward = std::make_shared<RewardData>();
    reward->FormShop = true;
    reward->ItemList.push_back({.Id = id, .Num = num, .NotBonus = true, .IsGranted = true});
    UiManager::Instance().OpenForm(UIFormId::RewardForm, reward);
}

std::optional<std::string> PlayerService::GetShopPrice(int shopId) const {
    const auto& prices = GameEntry::Platform->PurchasePrice;
    const auto price = prices.find(shopId);
    return price == prices.end() ? std::nullopt : std::optional(price->second);
}

void PlayerService::UseShopItem(int shopId) {
    const UseShopType tag = RowOf<KFShopInfo>(shopId).Tag();
    if (tag == UseShopType::Bg) Data.SetUseBgId(shopId);
    if (tag == UseShopType::Card) Data.SetUseCardId(shopId);
    KFNotification::Push(this, Notification::EventId_Shop, Notification::Shop_UseItem, static_cast<int>(tag));
    // The id goes in before ClearAllTry drops the current pick, so the next pick is drawn without
    // this skin.
    AppendShopIdOnce(HaveObtaineds, shopId);
    TrySkinDataManager::Instance().ClearAllTry();
}

// Returns true when the count reaches the price. With a price of 3 and 2 ads counted, adding 1
// grants the item; with 1 counted, it only stores 2 and returns false.
bool PlayerService::AddItemShowAdCount(const KFShopInfo& shopInfo, int count) {
    ReportShopEvent("shopadsuc_", shopInfo);
    auto& items = Data.EditIsShowAdItem();
    const auto found = std::ranges::find(items, shopInfo.Id(), &UserData::ItemShowAdInfo::ShopId);
    // This copies the shared pointer, not the record, so SetCount below changes the entry in the
    // saved list.
    const auto item =
        found != items.end() ? *found : items.emplace_back(std::make_shared<UserData::ItemShowAdInfo>(shopInfo.Id()));
    item->SetCount(item->Count() + count);
    if (item->Count() < shopInfo.Price()) return false;

    // Nothing is added to the bought list, since Owns judges ad items by their count.
    ReportShopEvent("shopresult_", shopInfo);
    UseShopItem(shopInfo.Id());
    ShowShopReward(shopInfo.Id(), shopInfo.Number());
    return true;
}

int PlayerService::GetItemShowAdCount(int shopId) const {
    // The search looks through each pointer, so the list must hold no null; UserData::ListFields
    // removes those on reading. An item without a record counts as 0.
    const auto item = std::ranges::find(Data.IsShowAdItem(), shopId, &UserData::ItemShowAdInfo::ShopId);
    return item == Data.IsShowAdItem().end() ? 0 : (*item)->Count();
}

// Merges the store's purchases into a copy of the bought list. With 3 saved and 3 and 7 reported,
// the result is 3, 7; if nothing was added, it neither saves nor notifies.
void PlayerService::ResumptionOfpurchase() {
    std::vector<int> bought = Data.IsBuyShopIds();
    for (const auto& [shopId, productId] : GameEntry::Platform->PurchaseItems) AppendShopIdOnce(bought, shopId);
    if (bought == Data.IsBuyShopIds()) return;

    // Has to come before the move below, which empties the copy.
    for (const int id : bought) AppendShopIdOnce(HaveObtaineds, id);
    Data.SetIsBuyShopIds(std::move(bought));
    Save();
    KFNotification::Push(this, Notification::EventId_Purchase, Notification::Purchase_ResumptionOfPurchase);
}

}  // namespace KF::Main
