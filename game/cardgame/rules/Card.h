#pragma once

#include <array>

namespace KF::Main {

/// The suits. A card is the integer `(suit << 4) | value`, and spades are always trump. No dealt card is a `King`.
struct CardType {
    enum : int { Diamonds, Clubs, Hearts, Spades, King };
};

/// The seats, in the order of play. The human sits `Down`.
struct ChairID {
    enum : int { Down, Right, Up, Left };
};

/// How the hand view marks a card.
enum class CardStateType { None, CanPlayCards, NoCanPlayCards };

constexpr int kSuitCount = 4;
constexpr int kSeatCount = 4;
constexpr int kHandSize = 13;
constexpr int kDeckSize = kSeatCount * kHandSize;
constexpr int kMinBid = 1;
constexpr int kMaxBid = kHandSize;

/// The ace has the lowest value and the highest rank.
constexpr int kAceValue = 1;
constexpr int kKingValue = 13;

using Deck = std::array<int, kDeckSize>;

template <class T>
using PerSeat = std::array<T, kSeatCount>;

constexpr int MakeCard(int suit, int value) {
    return (suit << 4) | value;
}

constexpr int NextSeat(int seat) {
    return (seat + 1) % kSeatCount;
}

}  // namespace KF::Main
