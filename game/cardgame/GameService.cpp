/*
 * Gives the screens access to the current game and keeps what outlasts a single deal. Totals are
 * rebuilt from the game's score sheet, and the ranking is sorted only when a rank is next asked
 * for. The suggested bid comes from a simulation spread over frames, which ends by telling the
 * table and the game's listeners to show the deal. The remaining methods keep running counts and
 * choose icons and ads.
 */
#include "game/cardgame/GameService.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "framework/core/KFDebug.h"
#include "game/Constant.h"
#include "game/cardgame/rules/Prophecy.h"
#include "game/services/AdService.h"
#include "game/services/player/PlayerService.h"

namespace KF::Main {
namespace {

constexpr int kOnlineTurnSeconds = 10;

/// From 1 for nothing gained to 5 for more than 24 points.
int RewardIconBand(float score) {
    constexpr std::array kBandTops = {0.0f, 8.0f, 16.0f, 24.0f};
    // Counts the limits that the score exceeds, so a score on a limit stays in the lower band: 8
    // exceeds only 0 and gives 2, while 8.5 gives 3. A negative score gives 1.
    return 1 + static_cast<int>(std::ranges::count_if(kBandTops, [score](float top) { return score > top; }));
}

}  // namespace

void GameService::InitData() {
    PlayersAllScore.clear();
    // The list starts in seat order but GetPlayerRank re-sorts it, so entries must be found by
    // Player and not by index.
    for (int seat = 0; seat < kSeatCount; ++seat) PlayersAllScore.push_back({.Player = seat});
}

void GameService::OnEnter(std::shared_ptr<GameBase> game) {
    mCurGame = std::move(game);
}

const HandCards* GameService::GetHandCards(int chair) const {
    const std::vector<HandCards>& hands = mCurGame->GetHandCards();
    // The pointer leads into the game's own vector and must not be kept once the hands are cleared
    // or dealt again.
    if (chair >= 0 && chair < std::ssize(hands)) return &hands[chair];
    KFDebug::Error(fmt::format("Get Hand Cards err count {} chair {}", hands.size(), chair));
    return nullptr;
}

bool GameService::NotCanHandCard() const {
    const std::vector<HandCards>& hands = mCurGame->GetHandCards();
    return AutoDiscard() || hands.empty() || hands[ChairID::Down].Count() < 2;
}

bool GameService::IsGameing() const {
    return GetGameState() != GameState::GS_None && GetGameState() != GameState::GS_End;
}

int GameService::GetCurPutCardTimeByOnline() const {
    // In play each card on the table takes a second off: the leader has 10 and the fourth seat 7.
    return GetGameState() == GameState::GS_Bid ? kOnlineTurnSeconds : kOnlineTurnSeconds - GetTabCardsCount();
}

void GameService::ResetGameData() {
    for (PlayerScoreRankData& total : PlayersAllScore) total.Score = 0;
    mIsDirtyRank = true;
}

void GameService::CalculateScore() {
    // Starting from zero makes repeated calls harmless. Deals not yet played hold 0, so the whole
    // sheet can be added up.
    ResetGameData();
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const auto total = std::ranges::find(PlayersAllScore, seat, &PlayerScoreRankData::Player);
        if (total == PlayersAllScore.end()) {
            KFDebug::Error(fmt::format("找不到对象 {0}", seat));
            continue;
        }
        for (const PerSeat<float>& deal : RoundScore()) total->Score += deal[seat];
    }
}

int GameService::GetPlayerRank(int seat) {
    // The first call after a change of totals sorts, and later calls reuse that order. The stable
    // sort starts from the previous ranking, which is what settles ties.
    if (std::exchange(mIsDirtyRank, false)) {
        std::ranges::stable_sort(PlayersAllScore, std::greater(), &PlayerScoreRankData::Score);
    }
    const auto total = std::ranges::find(PlayersAllScore, seat, &PlayerScoreRankData::Player);
    if (Round() == 0 || total == PlayersAllScore.end()) return 0;
    return static_cast<int>(total - PlayersAllScore.begin()) + 1;
}

float GameService::GetMyLastRoundScore() const {
    // RoundCount counts from 1 and the sheet from 0, so a count of 2 reads entry 1. A count beyond
    // the sheet makes at() throw.
    return RoundCount == 0 ? 0 : RoundScore().at(RoundCount - 1)[ChairID::Down];
}

std::string GameService::GetCoinIconPathByScore(float score) {
    return fmt::format("Common_Item/jinbi_{}", RewardIconBand(score));
}

std::string GameService::GetExpIconPathByScore(float score) {
    return fmt::format("Common_Item/icon_jingyan_{}", RewardIconBand(score));
}

void GameService::ProphecyBid(std::vector<HandCards> hands, int discardIdx, int myDiscardIdx) {
    CurProphecyBid = 0;
    // An earlier simulation must stop first, or both would write CurProphecyBid. The deal's scope
    // ends this one along with its deal.
    mDoProphecyBidStartRoutine.Stop();
    mDoProphecyBidStartRoutine =
        Engine::StartRoutine(mCurGame->DealScope(), DoProphecyBid(std::move(hands), discardIdx, myDiscardIdx));
}

// The hands are taken by value so that they live in the coroutine across its waits; a reference
// could outlive the caller's vector.
Engine::Routine GameService::DoProphecyBid(std::vector<HandCards> hands, int discardIdx, int myDiscardIdx) {
    Prophecy prophecy(std::move(hands), discardIdx);
    for (int trick = 0; trick < kHandSize; ++trick) {
        prophecy.PlayTrick();
        // Until the last trick this is only a running count, so a bid read before the closing
        // events may be too low.
        CurProphecyBid = prophecy.Tricks(myDiscardIdx);
        co_await Engine::EndOfFrame();
    }
    co_await Engine::EndOfFrame();
    PushTableEvent(Notification::GTE_StartDealCards);
    PushGameEvent(Notification::GameDealCardsStart);
}

int GameService::GetCurProphecyBid() const {
    return BotService::ToBid(CurProphecyBid);
}

void GameService::SetRecordFailCount(int ranking) {
    // Places 0 and 1 break the run: finishing at 2, 3 and then 1 gives counts of 1, 2 and 0.
    mRecordFailCount = ranking < 2 ? 0 : mRecordFailCount + 1;
}

void GameService::SetContinuousTryGame(int count) {
    ContinuousTryGameCount = count == 0 ? 0 : ContinuousTryGameCount + 1;
}

void GameService::SetQuitGameCount(int count) {
    QuitGameCount = count == 0 ? 0 : QuitGameCount + 1;
    PushTableEvent(Notification::Esc_Game);
}

void GameService::SetGameEndCount() {
    // The state is read from the current game, so the call must come before another game replaces
    // the finished one.
    if (GetGameState() != GameState::GS_End) return;
    const int deals = PlayerService::Instance().GetRoundNumPerGame(false);
    if (deals == 5) ++mGameRound5;
    if (deals == 3) ++mGameRound3;
}

bool GameService::CanShowRoundEndAd() const {
    const bool shortGame = PlayerService::Instance().GetRoundNumPerGame(true) == 3;
    return AdService::Instance().CheckAd(shortGame ? AdId::kDealEndOfThree : AdId::kDealEndOfFive);
}

}  // namespace KF::Main
