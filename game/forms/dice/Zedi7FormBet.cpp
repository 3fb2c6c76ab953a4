/*
 * Carries a bet from the choice of stake and option to a roll whose outcome is already decided.
 * The stake index and the chosen option live in the form, and a change of stake redraws the
 * payouts on the tiles. A roll takes the stake, draws both dice, reports the bet and then hands
 * the result to the result node, which plays it and adds the winnings when it settles.
 */
#include "framework/core/math/KFMath.h"
#include "game/forms/dice/Zedi7Form.h"
#include "game/forms/dice/Zedi7ItemNode.h"
#include "game/forms/dice/Zedi7ResultNode.h"
#include "game/services/StatId.h"
#include "game/services/StatisticsService.h"
#include "game/services/player/PlayerService.h"
#include "game/shell/UiManager.h"

namespace KF::Main {
namespace {

const char* DiceOptionName(int option) {
    if (option == Zedi7Option::kSmall) return "Small";
    return option == Zedi7Option::kSeven ? "Seven" : "Big";
}

// The lowest band goes by the gold left after the stake, the others by the gold held before it.
// With 60000 held, a stake of 10000 leaves 50000 and gives the lowest band, while a stake of 5000
// leaves 55000 and gives the second.
const char* HeldGoldBand(int64_t beforeStake, int64_t afterStake) {
    if (afterStake <= 50000) return "50000andbelow";
    if (beforeStake <= 100000) return "50000~100000";
    if (beforeStake <= 200000) return "100000-200000";
    return beforeStake <= 300000 ? "200000-300000" : "300000andabove";
}

}  // namespace

void Zedi7Form::SetBidIndex(int index) {
    constexpr int kHighest = static_cast<int>(mBidCounts.size()) - 1;
    // An index past either end stays at that end, where the button leading further is disabled.
    mBidIndex = std::clamp(index, 0, kHighest);
    DButton->SetInteractable(mBidIndex > 0);
    AButton->SetInteractable(mBidIndex < kHighest);
    ReloadCoinsView();
}

void Zedi7Form::ReloadCoinsView() {
    // At a stake of 100 the seven shows 500 and the other two show 200.
    for (Zedi7ItemNode* item : ItemNodes()) item->ReloadBidCoins(Zedi7Option::Payout(item->Index, BidCount()));
    BindLabel->SetText(std::to_string(BidCount()));
}

void Zedi7Form::OnZedi7ItemEvent(int index) {
    // During the guide a tap on any tile counts as small.
    if (InGuide()) {
        StatisticsService::Instance().OnEvent(StatId::kDiceGuideStep);
        DoGuideStep2();
        index = Zedi7Option::kSmall;
    }
    mSelectIndex = index;
    for (Zedi7ItemNode* item : ItemNodes()) item->SelectIndex(index);
}

void Zedi7Form::OnRollBtnClick() {
    if (InGuide()) EndGuide();
    // While a roll is playing, a second tap must not take another stake.
    if (mSelectIndex == Zedi7Option::kNone || mIsDoAnim) return;
    if (PlayerService::Instance().CheckGold(BidCount(), true)) return Roll();
    StatisticsService::Instance().OnEvent(StatId::kDiceShortOfGold);
    UiManager::Instance().OfferFreeGold(this);
}

void Zedi7Form::Roll() {
    PlayerService& player = PlayerService::Instance();
    // Read before the stake is taken, as the report needs the gold on both sides of it.
    const int64_t goldBefore = player.Data.Gold();
    player.AddGold(-BidCount(), true, true);

    // The first roll is always small, which is what the guide bets on.
    const bool isFirst = !player.Data.IsPlayZedi7();
    const int highestFace = isFirst ? 3 : 6;
    // The upper bound is exclusive, hence the + 1. With 3 as the highest face the sum runs from 2
    // to 6, which is below seven and so small.
    const int die1 = KFMath::RandomRange(1, highestFace + 1);
    const int die2 = KFMath::RandomRange(1, highestFace + 1);
    const int outcome = Zedi7Option::OfSum(die1 + die2);
    // The first roll wins whatever was chosen. Its payout follows the outcome, so it is that of
    // small: twice the stake.
    const bool isWin = isFirst || outcome == mSelectIndex;
    if (isFirst) player.PlayFirstZedi7();

    mIsDoAnim = true;
    ReportRoll(isWin, goldBefore);
    Zedi7ResultNode->DoAni(die1, die2, Zedi7Option::Payout(outcome, BidCount()), isWin);
}

void Zedi7Form::ReportRoll(bool isWin, int64_t goldBefore) const {
    StatisticsService& statistics = StatisticsService::Instance();
    statistics.SetParam("Option", DiceOptionName(mSelectIndex));
    statistics.SetParam("BetAmount", std::to_string(BidCount()));
    statistics.SetParam("Result", isWin ? "Victory" : "Fail");
    statistics.SetParam("HoldCoins", HeldGoldBand(goldBefore, PlayerService::Instance().Data.Gold()));
    statistics.OnEvent(StatId::kDiceRoll);
}

}  // namespace KF::Main
