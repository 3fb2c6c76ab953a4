/*
 * Judges a finished deal by its own reading of the rules, from nothing but the hands, dealer, bids
 * and cards played. It checks the deck, then replays the tricks, removing each card from its hand
 * and letting the winner lead the next trick. The scores it works out are kept in tenths, one
 * entry per deal, and totals and places come from these.
 */
#include "tests/play/Referee.h"

#include <algorithm>
#include <span>

#include <gmock/gmock.h>

namespace Testing {
namespace {

using Trick = std::span<const Referee::Play>;

constexpr int kTrumpSuit = 3;

// A card is suit * 16 + value, with the ace as 1. Code 49 is 3 * 16 + 1, the ace of trumps.
int SuitOfCode(int card) {
    return card / 16;
}

/// How a card fares in a trick with that lead: trumps over the led suit over the rest, aces high.
int PowerInTrick(int card, int lead) {
    // An ace counts 14. The lowest trump thus has 102 and beats the led suit's ace with 14, while
    // a card of another suit has 0.
    const int height = card % 16 == 1 ? 14 : card % 16;
    if (SuitOfCode(card) == kTrumpSuit) return 100 + height;
    return SuitOfCode(card) == SuitOfCode(lead) ? height : 0;
}

// Needs at least one play. The led card never has 0, so cards thrown off cannot win.
const Referee::Play& BestPlayOf(Trick trick) {
    return *std::ranges::max_element(trick, {},
                                     [&](const auto& play) { return PowerInTrick(play.card, trick[0].card); });
}

/// Follow suit if you can, and within that, take the trick if you can.
std::vector<int> AllowedCards(std::vector<int> cards, Trick trick) {
    if (trick.empty()) return cards;
    // Narrows only if some card qualifies, otherwise the choice stays as it was. With 5 led and a
    // hand of 3, 9 and 49, the suit leaves 3 and 9, and taking the trick leaves 9. Without the
    // suit, only the 49 could win and must be played.
    const auto narrow = [&](auto isWanted) {
        if (std::ranges::any_of(cards, isWanted)) std::erase_if(cards, std::not_fn(isWanted));
    };
    const int lead = trick[0].card;
    narrow([&](int card) { return SuitOfCode(card) == SuitOfCode(lead); });
    narrow([&](int card) { return PowerInTrick(card, lead) > PowerInTrick(BestPlayOf(trick).card, lead); });
    return cards;
}

void ExpectWholeDeck(const Referee::Hands& hands) {
    std::vector<int> dealt;
    std::vector<int> deck;
    for (int quarter = 0; quarter < 4; ++quarter) {
        EXPECT_EQ(hands[quarter].size(), 13U);
        dealt.insert(dealt.end(), hands[quarter].begin(), hands[quarter].end());
        // Built in ascending order, so only the dealt cards need sorting. A doubled or missing
        // card then shows as a difference.
        for (int value = 1; value <= 13; ++value) deck.push_back(quarter * 16 + value);
    }
    std::ranges::sort(dealt);
    EXPECT_EQ(dealt, deck);
}

}  // namespace

// The hands are taken by value, as they are used up here. A failed assertion leaves at once, so
// such a deal adds no scores.
void Referee::JudgeDeal(Hands hands, int dealer, const std::array<int, 4>& bids, const std::vector<Play>& plays) {
    ExpectWholeDeck(hands);
    ASSERT_EQ(plays.size(), 52U);

    int leader = (dealer + 1) % 4;
    std::array<int, 4> tricks{};
    for (size_t start = 0; start < plays.size(); start += 4) {
        const Trick trick = Trick(plays).subspan(start, 4);
        for (int turn = 0; turn < 4; ++turn) {
            const auto [seat, card] = trick[turn];
            ASSERT_EQ(seat, (leader + turn) % 4) << "in trick " << start / 4;
            ASSERT_THAT(AllowedCards(hands[seat], trick.first(turn)), testing::Contains(card))
                << "in trick " << start / 4;
            // A card played twice is thereby no longer among the allowed ones.
            std::erase(hands[seat], card);
        }
        leader = BestPlayOf(trick).seat;
        ++tricks[leader];
    }

    std::array<int, 4>& scores = mTenths.emplace_back();
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_TRUE(bids[seat] >= 1 && bids[seat] <= 13) << bids[seat];
        // A bid of 4 with 6 tricks gives 40 + 2 = 42 tenths, and with 3 tricks -40.
        scores[seat] = tricks[seat] < bids[seat] ? -10 * bids[seat] : 10 * bids[seat] + tricks[seat] - bids[seat];
    }
}

int Referee::TotalTenths(int seat) const {
    int total = 0;
    for (const auto& deal : mTenths) total += deal[seat];
    return total;
}

// Equal totals go to the higher seat: with 42, 42, -40 and 10, seat 1 is first and seat 0 second.
int Referee::Place(int seat) const {
    int place = 1;
    for (int other = 0; other < 4; ++other)
        place += std::pair(TotalTenths(other), other) > std::pair(TotalTenths(seat), seat);
    return place;
}

}  // namespace Testing
