#pragma once

#include <set>
#include <vector>

#include "game/cardgame/rules/BotService.h"
#include "game/cardgame/rules/HandCards.h"

namespace KF::Main {

/// A deal played out of sight, with all four seats on the computer's rules. It tells what a hand is worth.
class Prophecy {
public:
    Prophecy(std::vector<HandCards> hands, int leader);

    /// The deck's deal after all its tricks.
    static Prophecy PlayOut(const Deck& deck, int leader);

    /// Plays the next of the thirteen tricks.
    void PlayTrick();
    int Tricks(int seat) const { return mTricks.at(seat); }

private:
    void PlayCard();
    void AwardTrick();

    std::vector<HandCards> mProphecyAllHandCards;
    std::vector<int> mProphecyTabCards;
    /// The seat that played each card of the trick.
    std::map<int, int> mProphecyTabDic;
    std::set<int> mProphecyCardRecord;
    BotService::SuitOrders mProphecyOrderDic;
    int mProphecyDiscardIdx;
    int mTurn = 0;
    PerSeat<int> mTricks{};
};

}  // namespace KF::Main
