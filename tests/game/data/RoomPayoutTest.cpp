/*
 * Simulates whole games with the real dealing and bidding rules and checks that the room table
 * pays sensibly for them. PlayBlindGame yields the human's final place and score, and the test
 * turns these into a share of the entry price for each room that charges one. The simulated games
 * are made once per game length and reused for the rooms, so differences between rooms come from
 * their rows.
 */
#include <algorithm>

#include "game/cardgame/GameBase.h"
#include "game/cardgame/rules/CardLogicService.h"
#include "game/cardgame/rules/Prophecy.h"
#include "game/data/Tables.h"
#include "game/data/rows/KFRoomInfo.h"
#include "tests/game/services/ServicesTest.h"

namespace KF::Main {
namespace {

using RoomPayoutTest = Testing::ServicesTest;

struct GameOutcome {
    /// From 0.
    int place = 0;
    float score = 0;
};

/// The human bids what the game suggests, and plays no better than the computer.
GameOutcome PlayBlindGame(int deals) {
    PerSeat<float> totals{};
    WeightList list = WeightList::A;
    for (int deal = 0; deal < deals; ++deal) {
        const Deck deck = CardLogicService::Instance().Shuffle(list);
        const int dealer = deal % kSeatCount;
        const std::vector<HandCards> hands = HandCards::Deal(deck);
        const int suggested = BotService::ToBid(Prophecy::PlayOut(deck, dealer).Tricks(ChairID::Down));
        // The bid came from a separate simulation led by `dealer`, while this one is led by the
        // next seat, so the human can miss the suggested bid.
        const Prophecy played = Prophecy::PlayOut(deck, NextSeat(dealer));
        for (int seat = 0; seat < kSeatCount; ++seat) {
            const int bid = seat == ChairID::Down ? suggested : BotService::Bid(hands[seat]);
            totals[seat] += GameBase::DealScore(bid, played.Tricks(seat));
        }
        // A missed bid earns the next deal the kinder list B, as in the real game after a negative
        // round.
        list = played.Tricks(ChairID::Down) < suggested ? WeightList::B : WeightList::A;
    }
    const float score = totals[ChairID::Down];
    // Counts the totals strictly above the human's, so ties go in the human's favour: with 5, 5, 3
    // and 1 and the human on a 5, the place is 0.
    return {static_cast<int>(std::ranges::count_if(totals, [&](float total) { return total > score; })), score};
}

TEST_F(RoomPayoutTest, WinsPayMoreThanTheEntryLastPlacesLessAndOrdinaryPlayAboutBreaksEven) {
    constexpr int kGames = 150;
    for (const int deals : {3, 5}) {
        std::vector<GameOutcome> games(kGames);
        std::ranges::generate(games, [deals] { return PlayBlindGame(deals); });
        for (const KFRoomInfo* room : AllRows<KFRoomInfo>()) {
            // A free room has no price to divide by.
            if (room->Price() == 0) continue;
            SCOPED_TRACE(fmt::format("room {}, {} deals", room->Id(), deals));
            double entriesBack = 0;
            for (const auto& [place, score] : games) {
                const double share =
                    (room->BaseReward() + std::max(score, 0.0f) * room->GetRewardAt(place)) / room->Price();
                // Read as an implication: if the place is 0, the share must exceed 1. The next
                // check does the same for the last place. A negative score earns the base reward
                // alone.
                EXPECT_TRUE(place != 0 || share > 1) << "a win with " << score;
                EXPECT_TRUE(place != kSeatCount - 1 || share < 0.5) << "a last place with " << score;
                entriesBack += share;
            }
            EXPECT_NEAR(entriesBack / kGames, 1, 0.35);
        }
    }
}

}  // namespace
}  // namespace KF::Main
