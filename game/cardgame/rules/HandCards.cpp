/*
 * Keeps a hand as one list of cards for each suit. The constructor sorts the cards before it files
 * them, so each list starts in sorted order, and Discard keeps that order because it only takes
 * cards out.
 */
#include "game/cardgame/rules/HandCards.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "framework/core/KFDebug.h"
#include "game/cardgame/rules/CardLogicService.h"

namespace KF::Main {
namespace {

// CheckCard and Discard index mTypeCards without a bounds check, so they ask here first whether
// the suit has a list.
bool IsOfDealtSuit(int card) {
    const int suit = CardLogicService::GetCardType(card);
    return suit >= 0 && suit < kSuitCount;
}

}  // namespace

HandCards::HandCards(std::span<int> cards) {
    for (const int card : CardLogicService::SortEasy(cards)) {
        // at() throws for a card whose suit has no list.
        mTypeCards.at(CardLogicService::GetCardType(card)).push_back(card);
    }
}

std::vector<HandCards> HandCards::Deal(const Deck& deck) {
    std::vector<HandCards> hands;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        std::array<int, kHandSize> cards{};
        // With four seats, seat 1 gets deck[1], deck[5], deck[9] and so on up to deck[49].
        for (int i = 0; i < kHandSize; ++i) cards[i] = deck[i * kSeatCount + seat];
        hands.emplace_back(cards);
    }
    return hands;
}

std::vector<int> HandCards::GetHandCardsArr() const {
    std::vector<int> cards;
    cards.reserve(kHandSize);
    for (int suit = CardType::Spades; suit >= CardType::Diamonds; --suit) {
        cards.insert(cards.end(), mTypeCards[suit].begin(), mTypeCards[suit].end());
    }
    return cards;
}

int HandCards::Count() const {
    size_t count = 0;
    for (const std::vector<int>& suit : mTypeCards) count += suit.size();
    return static_cast<int>(count);
}

bool HandCards::CheckCard(int card) const {
    return IsOfDealtSuit(card) && std::ranges::count(mTypeCards[CardLogicService::GetCardType(card)], card) > 0;
}

bool HandCards::Discard(int card) {
    const auto [suit, value] = CardLogicService::GetCardZoom(card);
    if (!IsOfDealtSuit(card)) {
        KFDebug::Error(fmt::format("Discard out in :{}, value:{}", suit, value));
        return false;
    }
    // The count is 0, and the result false, when the suit is valid but the card is not in it.
    return std::erase(mTypeCards[suit], card) > 0;
}

}  // namespace KF::Main
