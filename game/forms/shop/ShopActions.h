#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Handle.h"

namespace KF::Main {

class KFShopInfo;

/// What the two shops and their dialogs do with a row of the shop table, and say about it. An ad is credited to the row
/// that asked for it; the callbacks may come after their cell shows another row, or is gone.
namespace ShopActions {

/// Sends the analytics event `prefix` + the row's id + `suffix`.
void Report(std::string_view prefix, const KFShopInfo& row, std::string_view suffix = {});
void ReportSelected(const KFShopInfo& row);

/// A player who is short of gold is sent to the free gold, unless `asker` is gone by then.
void BuyWithGold(const KFShopInfo& row, Engine::Owner asker);
/// Counts one ad towards the row; the callback learns whether that unlocked it.
void WatchAdFor(const KFShopInfo& row, std::function<void(bool)> onCounted = {});
void ClaimFreeCoins(const KFShopInfo& row, bool fromShop, std::function<void()> onPaid);

/// "2/3"
std::string AdProgress(const KFShopInfo& row);
/// The store's price and the suffix, or `unknown` until the store has named a price.
std::string StorePrice(int shopId, std::string_view unknown, std::string_view suffix = {});
/// The time left while the subscription runs, and otherwise its monthly price.
std::string SubscriptionOffer(int shopId);

}  // namespace ShopActions
}  // namespace KF::Main
