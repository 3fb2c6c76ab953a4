/*
 * Plays a deal through card by card and counts the tricks that each seat takes. PlayOut deals the
 * hands and runs PlayTrick once per card of a hand; PlayCard adds one card for the current seat,
 * and the card that fills the trick passes control to AwardTrick. mProphecyDiscardIdx holds the
 * seat to act throughout, so the winner of a trick leads the next.
 */
#include "game/cardgame/rules/Prophecy.h"

#include <utility>

#include <fmt/format.h>

#include "framework/core/KFDebug.h"
#include "game/cardgame/rules/CardLogicService.h"

namespace KF::Main {

Prophecy::Prophecy(std::vector<HandCards> hands, int leader)
    : mProphecyAllHandCards(std::move(hands)), mProphecyDiscardIdx(leader) {}

Prophecy Prophecy::PlayOut(const Deck& deck, int leader) {
    Prophecy prophecy(HandCards::Deal(deck), leader);
    for (int trick = 0; trick < kHandSize; ++trick) prophecy.PlayTrick();
    return prophecy;
}

void Prophecy::PlayTrick() {
    for (int play = 0; play < kSeatCount; ++play) PlayCard();
    // Raised only after the whole trick, so the first lead is drawn with turn 0.
    ++mTurn;
}

void Prophecy::PlayCard() {
    const int seat = mProphecyDiscardIdx;
    if (std::cmp_greater_equal(seat, mProphecyAllHandCards.size())) {
        KFDebug::Error(fmt::format("DoProphecyBid ProphecyAllHandCards DiscardIdx:{}, HandCards.Count:{}", seat,
                                   mProphecyAllHandCards.size()));
        return;
    }

    HandCards& hand = mProphecyAllHandCards[seat];
    if (hand.Count() > 0) {
        // With the trick's number as the key, every lead draws a suit order of its own.
        const int card = mProphecyTabCards.empty()
                             ? BotService::Instance().FirstDiscard(mTurn, hand, mProphecyCardRecord, &mProphecyOrderDic)
                             : BotService::SecondDiscard(hand, CardLogicService::LegalCards(mProphecyTabCards, hand),
                                                         mProphecyTabCards);
        hand.Discard(card);
        mProphecyTabCards.push_back(card);
        // FindWinner names a card, not a seat; this map leads back to the seat.
        mProphecyTabDic[card] = seat;
        mProphecyCardRecord.insert(card);
    }

    if (mProphecyTabCards.size() == kSeatCount) {
        AwardTrick();
    } else {
        mProphecyDiscardIdx = NextSeat(seat);
    }
}

void Prophecy::AwardTrick() {
    // The winner must be looked up before mProphecyTabDic is cleared below. If seat 2 played the
    // winning card, mTricks[2] goes up and seat 2 leads.
    mProphecyDiscardIdx = mProphecyTabDic.at(CardLogicService::FindWinner(mProphecyTabCards));
    ++mTricks[mProphecyDiscardIdx];
    mProphecyTabCards.clear();
    mProphecyTabDic.clear();
}

}  // namespace KF::Main
