/*
 * Runs the bidding once round the table, one delayed step at a time. BidStart picks the first
 * bidder, and BidTurn asks the bid form or the computer. Bid stores an awaited answer and passes
 * the turn on, until it is back at the first bidder and play starts.
 */
#include "game/Constant.h"
#include "game/cardgame/GameBase.h"
#include "game/cardgame/rules/BotService.h"
#include "game/services/AdService.h"
#include "game/shell/UiManager.h"

namespace KF::Main {

void GameBase::BidStart() {
    if (mGameState != GameState::GS_Prepare) return;
    mGameState = GameState::GS_Bid;
    if (UiManager::Instance().HasForm(UIFormId::GameBidForm)) return;
    // mDiscardIdx stays on the first bidder while mBidIdx moves on, so NextBidTurn knows from
    // their meeting that the round is complete.
    mDiscardIdx = mBidIdx = NextSeat(mDiscardIdx);
    BidTurn();
}

void GameBase::BidTurn() {
    After(0.1f, [this] {
        if (mGameState != GameState::GS_Bid) return;
        if (mBidIdx != ChairID::Down) return BotBidTurn();
        UiManager::Instance().ShowBidForm();
        if (DealsPerGame() == kMaxDeals) AdService::Instance().ShowAd(AdId::kBidTurn);
    });
}

void GameBase::BotBidTurn() {
    if (mGameState != GameState::GS_Bid) return;
    PushGameEvent(Notification::GameBid, SeatValue(mBidIdx, BotService::Bid(mHandCards[mBidIdx])));
}

bool GameBase::Bid(int chair, int bid) {
    if (mGameState != GameState::GS_Bid || chair != mBidIdx) return false;
    mTurnBids[chair] = bid;
    NextBidTurn();
    return true;
}

void GameBase::NextBidTurn() {
    if (mGameState != GameState::GS_Bid) return;
    mBidIdx = NextSeat(mBidIdx);
    if (mBidIdx == mDiscardIdx) {
        GameStart();
    } else {
        BidTurn();
    }
}

void GameBase::GameStart() {
    mGameState = GameState::GS_Play;
    DiscardTurn();
}

}  // namespace KF::Main
