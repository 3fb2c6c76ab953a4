/*
 * Decides whether a claim of free gold is allowed, whether it costs an ad, and pays it. The day's
 * count lives in the player's data and serves as the index of the next step. Claim either pays at
 * once or waits for the ad, and both ways end in PayFreeGold.
 */
#include "game/forms/bonus/FreeGold.h"

#include "game/forms/common/RewardedAd.h"
#include "game/services/AdId.h"
#include "game/services/StatId.h"
#include "game/services/StatisticsService.h"
#include "game/services/missions/MissionService.h"
#include "game/services/player/PlayerService.h"
#include "game/services/rewards/RewardData.h"
#include "game/shell/Texts.h"
#include "game/shell/UiManager.h"

namespace KF::Main {
namespace {

// The step is read once, before the count moves on. With two claims made, step is 2, the reward
// carries Index 3 and the count becomes 3. onPaid runs last, so a screen that refreshes in it
// already sees the new count.
void PayFreeGold(const FreeGold::Request& request) {
    PlayerService& player = PlayerService::Instance();
    const int step = FreeGold::ClaimsToday();
    const auto reward = std::make_shared<RewardData>();
    reward->FormShop = request.fromShop;
    reward->ItemList.push_back(
        {.Id = RewardKind::kGold, .Num = player.GetBonusGold(step), .Index = step + 1, .IsFreeGold = true});

    MissionService::Instance().SetProgress(MissionRecordType::kFreeGold, 1);
    StatisticsService::Instance().OnEvent(StatId::BonusStepPaid(step));
    player.Data.SetTodayGetBonue(step + 1);
    UiManager::Instance().OpenForm(UIFormId::RewardForm, reward);
    StatisticsService::Instance().OnEvent(StatId::kBonusPaid);
    if (request.onPaid) request.onPaid();
}

}  // namespace

int FreeGold::ClaimsToday() {
    return PlayerService::Instance().Data.TodayGetBonue();
}

bool FreeGold::IsLeftToday() {
    return ClaimsToday() < PlayerService::kDailyBonusCount;
}

bool FreeGold::NeedsAd() {
    return StatisticsService::Instance().GetNum(StatId::kBonusClaim) > 0;
}

void FreeGold::Claim(const Request& request) {
    if (!IsLeftToday()) return UiManager::Instance().ShowTips(Localized("WaitTomorrowKey"));

    // Must be read before kBonusClaim is recorded below. Read after it, even the very first claim
    // would ask for an ad.
    const bool needsAd = NeedsAd();
    StatisticsService::Instance().OnEvent(StatId::BonusStepClaim(ClaimsToday()));
    StatisticsService::Instance().OnEvent(StatId::kBonusClaim);
    if (!needsAd) return PayFreeGold(request);

    // The request is captured by copy, as the caller's own may be gone when the ad ends.
    ShowRewardedAd(AdId::kFreeGold, [request] {
        if (request.onAdWatched) request.onAdWatched();
        PayFreeGold(request);
    });
}

}  // namespace KF::Main
