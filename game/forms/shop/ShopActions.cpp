/*
 * Carries out the ways to obtain a shop row (gold, ads, free coins) and words the offers for the
 * forms. Purchases, ad counts and prices live in PlayerService; the functions here keep no state.
 * Work that finishes later captures the row's id and looks the row up again, and reports to its
 * caller through a callback.
 */
#include "game/forms/shop/ShopActions.h"

#include "framework/core/KFNotification.h"
#include "game/Constant.h"
#include "game/data/Tables.h"
#include "game/data/rows/KFShopInfo.h"
#include "game/forms/bonus/FreeGold.h"
#include "game/forms/common/RewardedAd.h"
#include "game/services/AdId.h"
#include "game/services/StatisticsService.h"
#include "game/services/player/PlayerService.h"
#include "game/shell/Texts.h"
#include "game/shell/UiManager.h"

namespace KF::Main {

void ShopActions::Report(std::string_view prefix, const KFShopInfo& row, std::string_view suffix) {
    StatisticsService::Instance().OnEvent(fmt::format("{}{}{}", prefix, row.Id(), suffix));
}

void ShopActions::ReportSelected(const KFShopInfo& row) {
    Report("shopselect_", row);
}

void ShopActions::BuyWithGold(const KFShopInfo& row, Engine::Owner asker) {
    PlayerService& player = PlayerService::Instance();
    // The second half of a double tap is not short of gold: it has nothing left to buy.
    if (player.Owns(row)) return;
    ReportSelected(row);
    // Gold is checked before buying; a player who falls short gets the free gold offer instead,
    // and nothing is bought.
    if (player.CheckGold(row.Price(), true)) {
        player.BuyShopItemBuyNew(row);
    } else {
        UiManager::Instance().OfferFreeGold(asker);
    }
}

void ShopActions::WatchAdFor(const KFShopInfo& row, std::function<void(bool)> onCounted) {
    if (PlayerService::Instance().Owns(row)) return;
    ReportSelected(row);
    // The id is captured rather than the reference, so the reward goes to the row that asked,
    // whatever its cell shows when the ad ends.
    ShowRewardedAd(AdId::kShopUnlock, [id = row.Id(), onCounted = std::move(onCounted)] {
        const auto& asker = RowOf<KFShopInfo>(id);
        // The count is raised before the update is pushed, so listeners that redraw read the new
        // number. The caller's callback runs last and may be empty.
        const bool isUnlocked = PlayerService::Instance().AddItemShowAdCount(asker, 1);
        KFNotification::Push(nullptr, Notification::EventId_Shop, Notification::Shop_Update);
        Report("Shop_", asker, "_ADSuccess");
        if (onCounted) onCounted(isUnlocked);
    });
}

void ShopActions::ClaimFreeCoins(const KFShopInfo& row, bool fromShop, std::function<void()> onPaid) {
    ReportSelected(row);
    // Runs once the ad has been watched, so ClaimsToday is read at that moment and not when the
    // claim began.
    const auto reportAd = [id = row.Id()] {
        Report("Shop_", RowOf<KFShopInfo>(id), "_Success");
        StatisticsService::Instance().OnEvent(fmt::format("ADCoin_{}_Success", FreeGold::ClaimsToday()));
    };
    FreeGold::Claim({.fromShop = fromShop, .onAdWatched = reportAd, .onPaid = std::move(onPaid)});
}

std::string ShopActions::AdProgress(const KFShopInfo& row) {
    return fmt::format("{}/{}", PlayerService::Instance().GetItemShowAdCount(row.Id()), row.Price());
}

// A missing price and an empty one are treated alike. With price "4.99" and suffix "/mon" the
// result is "4.99/mon"; with no price it is `unknown` alone, without the suffix.
std::string ShopActions::StorePrice(int shopId, std::string_view unknown, std::string_view suffix) {
    const std::string price = PlayerService::Instance().GetShopPrice(shopId).value_or("");
    return price.empty() ? std::string(unknown) : price + std::string(suffix);
}

std::string ShopActions::SubscriptionOffer(int shopId) {
    PlayerService& player = PlayerService::Instance();
    // CheckSub must come first: GetSubItem is dereferenced without a test of its own.
    if (player.CheckSub(shopId)) return player.GetSubTime(*player.GetSubItem(shopId)).value_or("");
    return StorePrice(shopId, Localized("LoadingKey"), Localized("SubTimeKey"));
}

}  // namespace KF::Main
