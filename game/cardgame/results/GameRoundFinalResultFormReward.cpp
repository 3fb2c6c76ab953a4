/*
 * Works out the places, prizes and counts for the final sheet. RefreshScore leads: it reads the
 * totals, orders the seats, builds the reward, opens the form that offers it, and then marks the
 * places. Ranks start at 0 in the code, and 1 is added for icons, texts and reports. A prize
 * follows from mAllScore, the room's row and the rank. CountChallenge stands apart: OnOpen calls
 * it once RefreshScore has set mWinner.
 */
#include <algorithm>
#include <cmath>

#include "framework/core/text/Parse.h"
#include "framework/ui/UIUtils.h"
#include "game/cardgame/GameService.h"
#include "game/cardgame/results/GameRoundFinalResultForm.h"
#include "game/data/RoomId.h"
#include "game/data/Tables.h"
#include "game/data/rows/KFRoomInfo.h"
#include "game/services/StatId.h"
#include "game/services/StatisticsService.h"
#include "game/services/missions/MissionService.h"
#include "game/services/player/PlayerService.h"
#include "game/services/rewards/RewardData.h"
#include "game/shell/Texts.h"
#include "game/shell/UiManager.h"

namespace KF::Main {

using namespace Engine;

namespace {

/// From the highest total down; of two equal ones, the later seat comes first.
PerSeat<int> SeatsByPlace(const PerSeat<float>& totals) {
    PerSeat<int> order{0, 1, 2, 3};
    // The sort goes upwards and keeps equal seats in order, and the reversal turns both round.
    // Totals of 12.5, 9, 12.5 and -3 sort to seats 3, 1, 0, 2 and end as 2, 0, 1, 3, so seat 2
    // wins the tie with seat 0.
    std::ranges::stable_sort(order, {}, [&](int seat) { return totals[seat]; });
    std::ranges::reverse(order);
    return order;
}

// A score of zero or less pays the plain base. Otherwise the sum is rounded up: score 10.5, factor
// 1.5 and base 5 make 20.75, so 21 is paid.
int PrizeFor(float score, float factor, int base) {
    return score > 0 ? static_cast<int>(std::ceil(score * factor + static_cast<float>(base))) : base;
}

// Scores up to 8 and those above 16 up to 24 share the last size.
Vec2 GoldIconSize(float score) {
    if (score > 24) return {72.45f, 62.3f};
    return score > 8 && score <= 16 ? Vec2(62.8f, 63.2f) : Vec2(65, 38.5f);
}

}  // namespace

void GameRoundFinalResultForm::RefreshScore() {
    // The places go by the totals as the sheet shows them.
    PerSeat<float> totals{};
    for (int seat = 0; seat < kSeatCount; ++seat) {
        // A label that does not parse as a number counts as 0. The labels must already hold this
        // game's totals, so this has to follow whatever fills them.
        totals[seat] = TryParse<float>(mTextTotals[seat]->GetText()).value_or(0);
    }
    StatisticsService::Instance().OnGameEnd();
    const PerSeat<int> order = SeatsByPlace(totals);
    // The order holds every seat once, so the search succeeds and the rank is 0 to 3.
    const int rank = static_cast<int>(std::ranges::find(order, ChairID::Down) - order.begin());
    mWinner = order.front();
    GameService& game = GameService::Instance();
    game.SetRecordFailCount(rank);

    // The challenge pays the same whatever the place.
    const int paidRank = IsChallengeRoom() ? 0 : rank;
    // The paid rank decides the prize and the settlement report, while the marks and the title
    // further down use the true rank.
    const std::shared_ptr<RewardData> reward = MakeReward(paidRank);
    ReportSettlement(paidRank);
    ShowRewardIcons();
    // With both amounts at zero or below the list is empty, and no reward form opens.
    if (!reward->ItemList.empty()) {
        if (game.Mode() == GameMode::GM_Local) StatisticsService::Instance().OnEvent(StatId::kLocalReward);
        UiManager::Instance().OpenForm(UIFormId::RewardForm, reward);
    }
    ShowPlaces(order, rank);
    // A challenge is counted by CountChallenge instead.
    if (game.Mode() != GameMode::GM_Challenge) CountGame(rank, totals[ChairID::Down]);
}

void GameRoundFinalResultForm::ShowPlaces(const PerSeat<int>& order, int rank) {
    for (int place = 0; place < kSeatCount; ++place) {
        // The seat in order[0] gets icon 1 and is the only one with a visible frame.
        UIUtils::ReplaceImageInAtlas(RankMark[order[place]], fmt::format("Game/icon_yinzhang{}", place + 1));
        mUIHeads[order[place]].SetFrameVisible(place == 0);
    }
    At<Text>("Content/Ribbon/Title").SetText(Localized(fmt::format("ResultPlace{}Key", rank + 1)));
    At("Confetti").SetActive(rank == 0);
}

std::shared_ptr<RewardData> GameRoundFinalResultForm::MakeReward(int rank) {
    const auto& room = RowOf<KFRoomInfo>(GameService::Instance().RoomId);
    const int gold = PrizeFor(mAllScore, PlayerService::GetRoomRewardByRank(room, rank), room.BaseReward());
    const int exp = PrizeFor(mAllScore, PlayerService::GetRoomExpByRank(room, rank), room.BaseExp());

    auto reward = std::make_shared<RewardData>();
    AddPrize(*reward, RewardKind::kGold, gold, *RewardGold);
    AddPrize(*reward, RewardKind::kExp, exp, *RewardExp);
    // The callback captures nothing of the form, so it does not depend on this sheet still being
    // open.
    if (exp > 0) reward->OnGet = [] { PlayerService::Instance().RefreshLevel(true); };
    return reward;
}

void GameRoundFinalResultForm::AddPrize(RewardData& reward, int kind, int amount, Text& label) const {
    // Hides the whole node around the label, not just the number.
    label.GetNode().Parent()->SetActive(amount > 0);
    if (amount <= 0) return;
    reward.ItemList.push_back({.Id = kind, .Num = amount, .Score = mAllScore, .IsGameEnd = true});
    label.SetText(PlayerService::ToBigNumberString(amount));
}

void GameRoundFinalResultForm::ShowRewardIcons() {
    UIUtils::ReplaceImageInAtlas(GoldImage, GameService::GetCoinIconPathByScore(mAllScore));
    UIUtils::ReplaceImageInAtlas(ExpImage, GameService::GetExpIconPathByScore(mAllScore));
    GoldImage->GetRect().SetSizeDelta(GoldIconSize(mAllScore));
}

// The challenge room is tested first, and a room that is neither it nor the local one counts as
// online. Second place online is sent as "Online_Settlement_2".
void GameRoundFinalResultForm::ReportSettlement(int rank) {
    const bool isLocal = GameService::Instance().RoomId == RoomId::kLocal;
    const std::string_view kind = IsChallengeRoom() ? "8Bid" : isLocal ? "Game" : "Online";
    StatisticsService::Instance().OnEvent(fmt::format("{}_Settlement_{}", kind, rank + 1));
}

void GameRoundFinalResultForm::CountGame(int rank, float total) {
    MissionService& missions = MissionService::Instance();
    StatisticsService& statistics = StatisticsService::Instance();
    const bool isOnline = GameService::Instance().Mode() == GameMode::GM_Online;

    missions.SetProgress(MissionRecordType::kGameEnd, 1);
    statistics.SetParam("result", std::to_string(rank + 1));
    ReportExplosion(total);
    statistics.OnEvent(isOnline ? StatId::kOnlineGameEnd : StatId::kLocalGameEnd);
    missions.SetProgress(isOnline ? MissionRecordType::kOnlineGameEnd : MissionRecordType::kLocalGameEnd, 1);
    // Rounds down for negative totals too: 12.7 becomes 12, and -3.5 becomes -4.
    missions.SetProgress(MissionRecordType::kGameScore, static_cast<int>(std::floor(total)));
    if (rank == 0) missions.SetProgress(MissionRecordType::kGameWon, 1);
}

void GameRoundFinalResultForm::CountChallenge() const {
    const bool isWon = mWinner == ChairID::Down;
    UserData& player = PlayerService::Instance().Data;
    // A game that ran past midnight does not win the new day's challenge.
    if (isWon && player.TodayChallengeState() != TodayChallengeState::TodayChallengeStateRefresh) {
        player.SetTodayChallengeState(TodayChallengeState::TodayChallengeStateWin);
        MissionService::Instance().SetProgress(MissionRecordType::kChallengeWon, 1);
    }
    // Goes by the winner alone: a win after the day has changed is still reported as won, though
    // it sets no state and moves no mission.
    StatisticsService::Instance().OnEvent(isWon ? StatId::kChallengeWon : StatId::kChallengeLost);
}

}  // namespace KF::Main
