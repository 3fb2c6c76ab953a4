#pragma once

#include <array>
#include <vector>

namespace Testing {

/// The rules of the card game, written a second time and sharing nothing with the game's own. Every fault that it finds
/// fails the running test.
class Referee {
public:
    using Hands = std::array<std::vector<int>, 4>;

    struct Play {
        int seat = 0;
        int card = 0;
    };

    /// Checks that the hands are one whole deck and that the plays empty them legally and in turn, and scores the deal.
    void JudgeDeal(Hands hands, int dealer, const std::array<int, 4>& bids, const std::vector<Play>& plays);

    /// Scores are kept in tenths of a point. The first deal is 0.
    int Tenths(int deal, int seat) const { return mTenths.at(deal)[seat]; }
    int TotalTenths(int seat) const;
    /// From 1. Of two equal totals the later seat's counts as the higher.
    int Place(int seat) const;

private:
    std::vector<std::array<int, 4>> mTenths;
};

}  // namespace Testing
