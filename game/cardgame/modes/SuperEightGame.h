#pragma once

#include "game/cardgame/modes/LocalGame.h"

namespace KF::Main {

/// The daily challenge: the human gets strong cards and always bids eight.
class SuperEightGame : public LocalGame {
public:
    static constexpr int kBid = 8;

    void Super8Bid() override;

protected:
    /// In a player's first challenge the deal waits until they have closed the rules.
    void StartProphecy() override;
};

}  // namespace KF::Main
