/*
 * Decides the computer's bid and its cards from the hand, the trick and some dice. Bid sums up the
 * likely tricks and fits them to the range of bids. FirstDiscard leads by a suit order that is
 * drawn once for a key and then reused, while SecondDiscard picks from cards that the caller has
 * already found legal.
 */
#include "game/cardgame/rules/BotService.h"

#include <algorithm>

#include "framework/core/GameEntryBase.h"
#include "framework/core/math/KFMath.h"
#include "framework/platform/PlatformComponentBase.h"
#include "game/cardgame/rules/CardLogicService.h"
#include "game/cardgame/rules/HandCards.h"
#include "game/platform/RemoteKey.h"

namespace KF::Main {
namespace {

constexpr std::array kSideSuits = {CardType::Diamonds, CardType::Clubs, CardType::Hearts};

bool BotChance(int percent) {
    return KFMath::RandomRange(0, 100) < percent;
}

// The upper bound is left out of the draw, so the index fits, but the list must not be empty.
int AnyCardOf(std::span<const int> cards) {
    return cards[KFMath::RandomRange(0, static_cast<int>(cards.size()))];
}

/// The longer a side suit, the sooner someone trumps its honours.
int HonourTricks(std::span<const int> suit) {
    int tricks = 0;
    for (const int card : suit) {
        // Rolled for each card, not just for kings, so moving it into the condition would change
        // the sequence of random draws.
        const bool hopeful = BotChance(20);
        const int value = CardLogicService::GetCardValue(card);
        if (value == kAceValue && suit.size() <= 10) ++tricks;
        if (value == kKingValue && suit.size() <= 4 && hopeful) ++tricks;
    }
    return tricks;
}

/// Half the time any card; otherwise the king once its ace is gone, and anything but the king before that.
int LeadFromSuit(int suit, const HandCards& hand, const std::set<int>& played) {
    // A copy, because the king may be erased from it and the hand must stay as it is.
    std::vector<int> cards = hand.TypeCards()[suit];
    if (BotChance(50)) return AnyCardOf(cards);

    const int king = MakeCard(suit, kKingValue);
    if (hand.CheckCard(king) && played.contains(MakeCard(suit, kAceValue))) return king;
    // A lone king has to be led, since erasing it would leave AnyCardOf nothing to draw from.
    if (cards.size() == 1) return cards.front();
    std::erase(cards, king);
    return AnyCardOf(cards);
}

std::vector<int> StrongestFirst(std::span<const int> cards) {
    std::vector<int> sorted(cards.begin(), cards.end());
    CardLogicService::SortEasy(sorted);
    return sorted;
}

}  // namespace

int BotService::Bid(const HandCards& hand) {
    return ToBid(EstimateTricks(hand));
}

// Ace, king and five more spades, with side suits of 3, 3 and 0 cards and no honours there, give 2
// for the honours, 1 for the short suit and 5 - 1 - 3 = 1 for length: 4 tricks.
int BotService::EstimateTricks(const HandCards& hand) {
    int tricks = 0;
    for (const int value : {kAceValue, kKingValue}) tricks += hand.CheckCard(MakeCard(CardType::Spades, value)) ? 1 : 0;
    // Here `tricks` still counts spade honours alone, so this must stay ahead of the side suits.
    const int otherSpades = static_cast<int>(hand.TypeCards()[CardType::Spades].size()) - tricks;

    int shortSuits = 0;
    for (const int suit : kSideSuits) {
        const std::vector<int>& cards = hand.TypeCards()[suit];
        tricks += HonourTricks(cards);
        if (cards.size() < 3 && otherSpades > 0) ++shortSuits;
    }
    return tricks + shortSuits + std::max(otherSpades - shortSuits - 3, 0);
}

int BotService::ToBid(int tricks) {
    const int64_t offset = GameEntryBase::Platform->GetConfigInt(RemoteKey::kBidOffset);
    // Clamped before it is narrowed to int. An estimate of 0 with no offset becomes a bid of 1.
    return static_cast<int>(std::clamp<int64_t>(tricks + offset, kMinBid, kMaxBid));
}

void BotService::BulidOrder(int key, const HandCards& hand, SuitOrders& orders) {
    std::vector<int> order;
    for (const int suit : kSideSuits) {
        if (!hand.TypeCards()[suit].empty()) order.push_back(suit);
    }
    CardLogicService::Mix(order);
    order.push_back(CardType::Spades);
    orders[key] = std::move(order);
}

int BotService::FirstDiscard(int key, const HandCards& hand, const std::set<int>& played, SuitOrders* orders) {
    for (const int suit : kSideSuits) {
        if (const int ace = MakeCard(suit, kAceValue); hand.CheckCard(ace)) return ace;
    }

    SuitOrders& known = orders ? *orders : mOrderDic;
    // Suits that are empty now are left out for good, so a key must not carry its order into a new
    // deal. Suits that run out later are skipped below.
    if (!known.contains(key)) BulidOrder(key, hand, known);
    for (const int suit : known[key]) {
        if (!hand.TypeCards()[suit].empty()) return LeadFromSuit(suit, hand, played);
    }
    return kNoCard;
}

// Needs at least one card in the trick. Playing last, or unable to beat the trick's strongest
// card, it gives up its weakest legal card. Otherwise it plays the second strongest, or one time
// in five the strongest.
int BotService::SecondDiscard(const HandCards& /*hand*/, std::span<const int> legal, std::span<const int> trick) {
    if (legal.size() == 1) return legal.front();

    const std::vector<int> choices = StrongestFirst(legal);
    const bool playsLast = trick.size() == kSeatCount - 1;
    if (playsLast || !CardLogicService::Compare(choices.front(), StrongestFirst(trick).front())) return choices.back();
    return choices[BotChance(20) ? 0 : 1];
}

}  // namespace KF::Main
