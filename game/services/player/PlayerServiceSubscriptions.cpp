/*
 * Keeps one saved record for each subscription, covering both the paid period and a timed try-out.
 * Buying, trying and the store's own data each write an end time into it. CheckSub then judges a
 * try-out by that time, but a paid subscription by whether the platform's SubscribeBuyTime lists
 * it. GetSubItem creates a missing record, so even a question about a subscription can change the
 * saved data.
 */
#include <algorithm>

#include "framework/core/KFNotification.h"
#include "game/Constant.h"
#include "game/data/ShopId.h"
#include "game/platform/PlatformComponent.h"
#include "game/platform/RemoteKey.h"
#include "game/services/AdService.h"
#include "game/services/StoredTime.h"
#include "game/services/player/PlayerService.h"
#include "game/shell/GameEntry.h"

namespace KF::Main {
namespace {

constexpr int64_t kSubscriptionLength = 30 * kMillisPerDay;
constexpr int64_t kDefaultTryLength = kMillisPerHour / 2;

/// A try-out that ends much later than one could was granted before the clock was set back, and does not count.
bool IsPlausibleTryTime(int64_t left) {
    // The record does not say which form granted the try-out, so the longer of the two lengths is
    // the limit. If both are half an hour, up to 90 minutes left is accepted, and 0 or less is
    // not.
    const int64_t longest = std::max(PlayerService::GetTryLength(TryFormType::CY_TryRecordCard),
                                     PlayerService::GetTryLength(TryFormType::SP_TryRecordCard));
    return left >= 1 && left - longest <= kMillisPerHour;
}

}  // namespace

std::shared_ptr<UserData::SubItemInfo> PlayerService::GetSubItem(int shopId) {
    const auto item = std::ranges::find(Data.SubItemList(), shopId, &UserData::SubItemInfo::ShopId);
    if (item != Data.SubItemList().end()) return *item;
    // The list is opened for editing only when a record is missing, so finding an existing one
    // does not set Dirty. A new record has an end time of 0.
    return Data.EditSubItemList().emplace_back(std::make_shared<UserData::SubItemInfo>(shopId));
}

bool PlayerService::CheckSub(int id) {
    return CheckSub(*GetSubItem(id));
}

bool PlayerService::CheckSub(UserData::SubItemInfo& item) {
    if (item.IsTry()) {
        if (IsPlausibleTryTime(GetSubLeftTime(item))) return true;
        // A try-out that has run out loses its flag for good, and the check goes on to the
        // platform, where a paid subscription may still hold.
        item.SetIsTry(false);
    }
    return GameEntry::Platform->SubscribeBuyTime.contains(item.ShopId());
}

int64_t PlayerService::GetSubLeftTime(const UserData::SubItemInfo& item) const {
    return item.EndTime() - KFTimeUtils::CurrentTimeMillis();
}

// With 2 days and 5 hours left the text is "2D 5H". With under an hour left, or a time already
// past, both tests on the numbers fail and CheckSub decides between "Enable" and no text.
std::optional<std::string> PlayerService::GetSubTime(const UserData::SubItemInfo& item) {
    const int64_t left = GetSubLeftTime(item);
    const int64_t days = left / kMillisPerDay;
    const int64_t hours = left % kMillisPerDay / kMillisPerHour;
    if (days >= 31) return "Enable";
    if (days >= 1) return fmt::format("{}D {}H", days, hours);
    if (hours >= 1) return fmt::format("{}H", hours);
    if (CheckSub(item.ShopId())) return "Enable";
    return std::nullopt;
}

void PlayerService::OnBuySub(int shopId) {
    const auto item = GetSubItem(shopId);
    // The period starts anew from now; time left from before is not added.
    item->SetEndTime(KFTimeUtils::CurrentTimeMillis() + kSubscriptionLength);
    item->SetBuyTimes(item->BuyTimes() + 1);
    // Without this, CheckSub would go on measuring the paid period as a try-out.
    item->SetIsTry(false);
    if (shopId == ShopId::kRemoveAds) AdService::Instance().BuyDelAd();
    KFNotification::Push(this, Notification::EventId_Purchase, Notification::Purchase_Refresh);
    ShowShopReward(shopId, 0);
}

int64_t PlayerService::GetTryLength(TryFormType tryFormType) {
    const int seconds = GameEntry::Platform->GetConfigInt(
        tryFormType == TryFormType::SP_TryRecordCard ? RemoteKey::kRecordTryLengthSP : RemoteKey::kRecordTryLengthCY);
    // A configured 0 means the default of half an hour; 600 gives 600,000 milliseconds.
    return seconds == 0 ? kDefaultTryLength : seconds * kMillisPerSecond;
}

void PlayerService::OnTryRecord(int shopId, TryFormType tryFormType) {
    const auto item = GetSubItem(shopId);
    item->SetEndTime(KFTimeUtils::CurrentTimeMillis() + GetTryLength(tryFormType));
    item->SetTryTimes(item->TryTimes() + 1);
    item->SetIsTry(true);
    KFNotification::Push(this, Notification::EventId_Purchase, Notification::Purchase_Refresh);
}

void PlayerService::ResetBuyTime() {
    for (const auto& [shopId, buyTime] : GameEntry::Platform->SubscribeBuyTime) {
        // Counts from the store's buy time, replacing an end that OnBuySub took from the device's
        // clock.
        GetSubItem(shopId)->SetEndTime(buyTime + kSubscriptionLength);
    }
}

void PlayerService::OnNotification(const KFEventArgs& e) {
    if (e.EventType == Notification::Purchase_SubscribeData) ResetBuyTime();
}

}  // namespace KF::Main
