#pragma once

#include <array>
#include <span>
#include <vector>

#include "game/cardgame/rules/Card.h"

namespace KF::Main {

/// A hand's cards by suit, strongest first. Built once a deal; cards only ever leave.
class HandCards {
public:
    using Suits = std::array<std::vector<int>, kSuitCount>;

    /// Sorts the given cards in place.
    explicit HandCards(std::span<int> cards);

    /// The four hands of a deck, dealt one card at a time from the human's seat on.
    static std::vector<HandCards> Deal(const Deck& deck);

    const Suits& TypeCards() const { return mTypeCards; }
    void SetTypeCards(Suits cards) { mTypeCards = std::move(cards); }

    /// Spades, hearts, clubs, diamonds.
    std::vector<int> GetHandCardsArr() const;
    int Count() const;
    bool CheckCard(int card) const;
    /// False when the hand does not hold the card.
    bool Discard(int card);

private:
    Suits mTypeCards;
};

}  // namespace KF::Main
