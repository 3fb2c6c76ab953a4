/*
 * Plays the tricks of a deal as a chain that waits for the table between steps. DiscardTurn leads
 * through OfferTurn to a prompt for the human or a card from the computer, and Discard checks and
 * records that card. DiscardAniEnd then passes the turn on, or FinishTrick names the winner, and
 * ClearTabCard opens the next trick or ends the deal. The checks on state, turn and flags let late
 * or repeated calls fall through without effect.
 */
#include <algorithm>
#include <utility>

#include "framework/core/KFDebug.h"
#include "game/Constant.h"
#include "game/cardgame/GameBase.h"
#include "game/cardgame/rules/BotService.h"
#include "game/cardgame/rules/CardLogicService.h"
#include "game/shell/SoundExtension.h"

namespace KF::Main {

// A seat that has played stays in mDiscardIdx while its card flies, and the winner is put there
// before the trick is collected. The played flag turns both away until ClearTabCard raises
// mTurnCount.
bool GameBase::IsAwaited(int chair) const {
    return mGameState == GameState::GS_Play && chair == mDiscardIdx && !mPlayDisCards[mTurnCount][chair];
}

CardList GameBase::LegalCards() const {
    return CardLogicService::LegalCards(mTabCards, mHandCards[mDiscardIdx]);
}

void GameBase::DiscardTurn() {
    if (!IsAwaited(mDiscardIdx)) return;
    if (mDiscardIdx == ChairID::Down && mAutoDiscard) return SetAutoDiscard(true);
    // The seat is captured so that OfferTurn can drop the step if the turn has moved on during the
    // delay.
    After(0.2f, [this, chair = mDiscardIdx] { OfferTurn(chair); });
}

void GameBase::OfferTurn(int chair) {
    if (!IsAwaited(chair)) return;
    const CardList legal = LegalCards();
    if (legal.empty()) return KFDebug::Error("no card!");
    DoDiscardTurn(legal);
}

void GameBase::DoDiscardTurn(const CardList& ava) {
    if (mGameState != GameState::GS_Play) return;
    // In the last trick the human gets no prompt: the single card left goes straight to
    // BotDiscardTurn, even with automatic play off.
    if (mDiscardIdx == ChairID::Down && !IsLastTrick()) {
        PromptHuman(ava);
        if (!mAutoDiscard) return;
    }
    BotDiscardTurn(ava);
}

void GameBase::PromptHuman(const CardList& ava) {
    PushGameEvent(Notification::GameShowDiscard, ava);
    PushGameEvent(Notification::GameDiscardCountdown);
    ShowDiscard();
}

void GameBase::ShowDiscard() {
    mDiscardState = CardState::ShowDiscard;
}

void GameBase::BotDiscardTurn(const CardList& ava) {
    if (mGameState != GameState::GS_Play) return;
    const HandCards& hand = mHandCards[mDiscardIdx];
    const int card = mTabCards.empty() ? BotService::Instance().FirstDiscard(mDiscardIdx, hand, mCardRecord)
                                       : BotService::SecondDiscard(hand, ava, mTabCards);
    if (card == BotService::kNoCard) return;

    // The human's card goes through the screen, which takes it out of the hand it shows.
    if (mDiscardIdx == ChairID::Down && (ava.size() == 1 || mAutoDiscard)) {
        PushGameEvent(Notification::GameDiscard, card);
    } else {
        Discard(mDiscardIdx, card);
    }
}

bool GameBase::Discard(int chair, int card) {
    if (mGameState != GameState::GS_Play) return false;
    SoundExtension::PlaySound(SoundId::kCardPlay);
    // IsAwaited has to come first, because LegalCards reads the hand of mDiscardIdx and not that
    // of the given chair.
    if (!IsAwaited(chair) || std::ranges::count(LegalCards(), card) == 0) return false;

    if (chair == ChairID::Down) mDiscardState = CardState::Discard;
    mHandCards[chair].Discard(card);
    mPlayDisCards[mTurnCount][chair] = true;
    mTabCards.push_back(card);
    mTabDic[card] = chair;
    mCardRecord.insert(card);
    // Lets DiscardAniEnd accept one landing for this card; a second report finds the flag cleared
    // and cannot skip a seat.
    mIsCardInFlight = true;
    IsBigSpades(card);
    PushTableEvent(Notification::GTE_SetCardData, SeatValue(chair, card));
    return true;
}

void GameBase::IsBigSpades(int card) const {
    const bool isSpade = CardLogicService::GetCardType(card) == CardType::Spades;
    // The card is already on the table here, so a size above 1 means that it was not led. The
    // sound marks a spade that takes over the trick.
    if (isSpade && mTabCards.size() > 1 && CardLogicService::FindWinner(mTabCards) == card) {
        SoundExtension::PlaySound(SoundId::kSpadeLead);
    }
}

void GameBase::DiscardAniEnd(int chair) {
    if (chair != mDiscardIdx || !std::exchange(mIsCardInFlight, false)) return;
    if (chair == ChairID::Down) mDiscardState = CardState::DiscardEnd;
    NextDiscardTurn();
}

void GameBase::NextDiscardTurn() {
    if (mTabCards.size() == kSeatCount) return FinishTrick();
    mDiscardIdx = NextSeat(mDiscardIdx);
    DiscardTurn();
}

void GameBase::FinishTrick() {
    // The winner must be looked up before mTabDic is cleared. That seat also leads the next trick.
    const int winner = mTabDic.at(CardLogicService::FindWinner(mTabCards));
    const int tricks = ++mTurnScore[winner];
    mDiscardIdx = winner;
    mTabCards.clear();
    mTabDic.clear();

    After(0.5f, [this, winner] {
        // Set only when the table is told to collect, so a ClearTabCard that comes earlier does
        // not advance the trick.
        mIsCollecting = true;
        PushTableEvent(Notification::GTE_ClearTabCard, winner);
    });
    After(1.2f, [winner, tricks] { PushGameEvent(Notification::GameChangeScore, SeatValue(winner, tricks)); });
}

void GameBase::ClearTabCard() {
    if (!std::exchange(mIsCollecting, false)) return;
    mDiscardState = CardState::ClearTabCardEnd;
    if (++mTurnCount == kHandSize) {
        DiscardTurnEnd();
    } else {
        DiscardTurn();
    }
}

void GameBase::SetAutoDiscard(bool autoDiscard) {
    if (mGameState != GameState::GS_Play) return;
    mAutoDiscard = autoDiscard;
    // While a recheck is pending, a call only stores the new setting, which the recheck then
    // reads. This keeps a single delayed step under way however often the setting is switched.
    if (mIsDoSetAutoDiscard || !autoDiscard || mDiscardIdx != ChairID::Down) return;

    if (mDiscardState == CardState::Discard) return RecheckAutoDiscard(0.1f);
    // The human has won the trick that is being collected; the next one calls again.
    if (!IsAwaited(ChairID::Down)) return;

    if (mDiscardState == CardState::ShowDiscard) {
        mDiscardState = CardState::Discard;
        OnAutoDiscard();
    } else if (const CardList legal = LegalCards(); !legal.empty()) {
        // The prompt sets ShowDiscard, so the recheck 0.2 seconds later enters the branch above
        // and has the card played.
        PromptHuman(legal);
        RecheckAutoDiscard(0.2f);
    }
}

void GameBase::RecheckAutoDiscard(float seconds) {
    mIsDoSetAutoDiscard = true;
    After(seconds, [this] {
        // Cleared before the call below, which would otherwise return at once and leave the turn
        // hanging.
        mIsDoSetAutoDiscard = false;
        if (mAutoDiscard) return SetAutoDiscard(true);
        // Switched off meanwhile. The last card cannot be played by hand, so it must not be left waiting.
        if (IsLastTrick() || mDiscardState != CardState::ShowDiscard) OfferTurn(ChairID::Down);
    });
}

void GameBase::OnAutoDiscard() {
    OfferTurn(ChairID::Down);
}

}  // namespace KF::Main
