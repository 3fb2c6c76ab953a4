/*
 * Runs the frame of a card game: dealing, scoring each deal and ending the round or the game.
 * CreateHandCards starts a deal and DiscardTurnEnd closes it, and mGameState keeps both from
 * running at the wrong time. mRound counts the deals from 1, so the scores of the current one are
 * in row mRound - 1. The results go on to GameService, the score sheets and the missions.
 */
#include "game/cardgame/GameBase.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Tweens.h"
#include "framework/core/math/KFMath.h"
#include "game/Constant.h"
#include "game/cardgame/GameRoundResultFormType.h"
#include "game/cardgame/GameService.h"
#include "game/cardgame/rules/BotService.h"
#include "game/cardgame/rules/CardLogicService.h"
#include "game/data/BuiltInHead.h"
#include "game/services/missions/MissionService.h"
#include "game/services/player/PlayerService.h"
#include "game/shell/UiManager.h"

namespace KF::Main {

GameBase::GameBase() {
    // Every seat starts with the first built-in head and no name; InitOwnSeat later fills in the
    // player's own.
    mPlayerDataList.fill(PlayerData(BuiltInHead::Path(1), ""));
}

void GameBase::OnEnter(GameMode mode) {
    mMode = mode;
}

void GameBase::Shutdown(bool /*restart*/) {
    // GS_End also lets CreateHandCards deal again, which it refuses during a deal.
    mGameState = GameState::GS_End;
    UiManager::Instance().CancelBidForm();
    CloseScoreSheets();
    ResetData(true);
}

// Play goes on under the questions that lead to a shutdown, so a sheet may have opened behind them.
void GameBase::CloseScoreSheets() {
    UiManager& ui = UiManager::Instance();
    ui.ResultFormType = GameRoundResultFormType::None;
    ui.CloseForm(UIFormId::GameRoundResultForm);
    ui.CloseForm(UIFormId::GameRoundFinalResultForm);
}

void GameBase::ResetData(bool shutdown) {
    ClearDeal();
    GameService& service = GameService::Instance();
    // After the last deal the next one opens a new game, so scores and count start afresh; between
    // deals they are kept.
    if (shutdown || mRound >= DealsPerGame()) {
        mRoundScore = {};
        mRound = 0;
        service.ResetGameData();
    }
    service.RoundCount = mRound;
    BotService::Instance().ResetData();
}

void GameBase::ClearDeal() {
    // Steps delayed through After are tied to mDeal, so it goes before the state they work on.
    mDeal.Reset();
    mHandCards.clear();
    mProphecyHandCards.clear();
    mCardRecord.clear();
    mTurnCount = 0;
    mTurnBids = {};
    mTurnScore = {};

    mTabCards.clear();
    mTabDic.clear();
    mPlayDisCards = {};
    mIsCardInFlight = false;
    mIsCollecting = false;

    mDiscardState = CardState::None;
    mAutoDiscard = false;
    mIsDoSetAutoDiscard = false;
}

void GameBase::InitPlayerInfo() {
    InitOwnSeat();
}

void GameBase::InitOwnSeat() {
    const UserData& player = PlayerService::Instance().Data;
    mPlayerDataList[ChairID::Down].SetData(BuiltInHead::Path(player.IconId()), player.ShownName());
}

void GameBase::CreateHandCards() {
    using enum GameState;
    if (mGameState == GS_Prepare || mGameState == GS_Bid || mGameState == GS_Play) return;

    ResetData(false);
    mGameState = GS_Prepare;
    // Must follow ResetData, which may have set the count back to 0. Only a game's first deal
    // draws the starting seat; later ones keep the seat that DiscardTurnEnd moved on to.
    if (++mRound == 1) mDiscardIdx = mPlayCardIdx = KFMath::RandomRange(0, kSeatCount);
    mHandCards = HandCards::Deal(CardLogicService::Instance().Shuffle());
    mProphecyHandCards = mHandCards;
    StartProphecy();
}

void GameBase::StartProphecy() {
    GameService::Instance().ProphecyBid(mProphecyHandCards, mDiscardIdx, ChairID::Down);
}

std::vector<int> GameBase::GetMyHandCardsArr() const {
    return mHandCards.empty() ? std::vector<int>() : mHandCards[ChairID::Down].GetHandCardsArr();
}

void GameBase::DiscardTurnEnd() {
    // The state changes below, so a second call for the same deal does nothing and no score is
    // counted twice.
    if (mGameState != GameState::GS_Play) return;
    mDiscardIdx = mPlayCardIdx = NextSeat(mPlayCardIdx);

    GameService& service = GameService::Instance();
    // Fills the row of this deal, from which myScore is read below.
    CalculateScore();
    service.CalculateScore();
    service.RoundCount = mRound;
    const float myScore = mRoundScore[mRound - 1][ChairID::Down];

    if (mRound >= DealsPerGame()) {
        mGameState = GameState::GS_End;
        UiManager::Instance().ResultFormType = GameRoundResultFormType::GameEnd;
        service.SetGameEndCount();
    } else {
        mGameState = GameState::GS_RoundEnd;
        PushGameEvent(Notification::GameNextRound);
        UiManager::Instance().ResultFormType = RoundEndFormType();
    }
    // Comes after the state and the form type are set, since the state decides which sheet opens.
    ShowScoreSheet();
    // Missions count whole points: 3.2 is passed on as 3.
    MissionService::Instance().SetProgress(MissionRecordType::kDealScore, static_cast<int>(std::floor(myScore)));
}

int GameBase::RoundEndFormType() const {
    return GameService::Instance().CanShowRoundEndAd() ? GameRoundResultFormType::RoundEndAndShowAd
                                                       : GameRoundResultFormType::RoundEnd;
}

void GameBase::ShowScoreSheet() {
    UiManager& ui = UiManager::Instance();
    if (ui.HasForm(UIFormId::GameRoundResultForm)) {
        PushGameEvent(Notification::GameRefreshResult);
    } else {
        ui.OpenForm(mGameState == GameState::GS_End ? UIFormId::GameRoundFinalResultForm
                                                    : UIFormId::GameRoundResultForm);
    }
}

// A bid of 3 with 5 tricks gives 3.2, with exactly 3 tricks 3, and with 2 tricks -3.
float GameBase::DealScore(int bid, int tricks) {
    if (tricks < bid) return static_cast<float>(-bid);
    return static_cast<float>(tricks - bid) * 0.1f + static_cast<float>(bid);
}

int GameBase::CalculateScore() {
    PerSeat<float>& scores = mRoundScore.at(mRound - 1);
    for (int seat = 0; seat < kSeatCount; ++seat) scores[seat] = DealScore(mTurnBids[seat], mTurnScore[seat]);
    const auto best = std::ranges::max_element(scores);
    // Gives the seat with the best score, the lowest seat on a tie. When no score is above 0 the
    // result is 0 as well, so 0 alone does not prove that seat 0 won.
    return *best > 0 ? static_cast<int>(best - scores.begin()) : 0;
}

void GameBase::After(float seconds, std::function<void()> step) {
    Engine::Tweens::Delay(mDeal, seconds, std::move(step));
}

// The number comes from the stored record, which may be damaged.
int GameBase::DealsPerGame() {
    return std::min(PlayerService::Instance().GetRoundNumPerGame(true), kMaxDeals);
}

}  // namespace KF::Main
