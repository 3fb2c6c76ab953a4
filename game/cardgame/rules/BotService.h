#pragma once

#include <map>
#include <set>
#include <span>
#include <vector>

#include "framework/core/KFInstance.h"

namespace KF::Main {

class HandCards;

/// How the computer bids and plays: a few habits with fixed odds, and no memory beyond the order in which it likes to
/// lead its suits.
class BotService : public KFInstance<BotService> {
public:
    using SuitOrders = std::map<int, std::vector<int>>;

    static constexpr int kNoCard = -1;

    /// Forgets the suit orders. Called for each deal.
    void ResetData() { mOrderDic.clear(); }

    static int Bid(const HandCards& hand);
    /// The tricks that the hand promises, before the remote configuration has had its say.
    static int EstimateTricks(const HandCards& hand);
    /// Moves a number of tricks by the remote configuration's offset, and keeps it a possible bid.
    static int ToBid(int tricks);

    /// The card to lead, or kNoCard from an empty hand. Leads under one key share a suit order, which is kept in
    /// `orders` or, without that, in the service.
    int FirstDiscard(int key, const HandCards& hand, const std::set<int>& played, SuitOrders* orders = nullptr);
    /// The card to follow with, out of at least one legal card.
    static int SecondDiscard(const HandCards& hand, std::span<const int> legal, std::span<const int> trick);
    /// Stores the hand's side suits in a random order, and spades last.
    static void BulidOrder(int key, const HandCards& hand, SuitOrders& orders);

private:
    SuitOrders mOrderDic;
};

}  // namespace KF::Main
