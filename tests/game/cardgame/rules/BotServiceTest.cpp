/*
 * Checks how the computer players estimate their tricks, lead and follow, and what a simulated
 * trick does when a hand is absent. Several of these choices are random, so a test names the
 * possible outcomes with their shares and ExpectOdds draws often enough to compare frequencies.
 * Leading also depends on a suit order that the service keeps between calls, which a test must
 * either reset or rely on.
 */
#include "game/cardgame/rules/BotService.h"
#include "game/cardgame/rules/CardLogicService.h"
#include "game/cardgame/rules/Prophecy.h"
#include "tests/game/cardgame/Cards.h"
#include "tests/support/EngineTest.h"

namespace KF::Main {
namespace {

using Testing::Card;
using Testing::Cards;
using Testing::Hand;

class BotServiceTest : public Testing::EngineTest {
protected:
    using Shares = std::map<int, double>;

    /// The choice must give these outcomes only, each about as often as its share says.
    static void ExpectOdds(const std::function<int()>& choose, const Shares& expected) {
        // At 2000 draws the standard error of a share is at most about 0.011, so the tolerance of
        // 0.04 rarely fails by chance and still tells 0.2 from 0.
        constexpr int kDraws = 2000;
        Shares seen;
        for (int i = 0; i < kDraws; ++i) seen[choose()] += 1.0 / kDraws;
        // Catches outcomes that nobody expected. It must come before the loop, where seen[outcome]
        // inserts an entry for an outcome that was never drawn.
        EXPECT_EQ(seen.size(), expected.size());
        for (const auto& [outcome, share] : expected) EXPECT_NEAR(seen[outcome], share, 0.04) << outcome;
    }
};

TEST_F(BotServiceTest, CountsHonoursShortSuitsAndLongTrumps) {
    // Length costs a king its worth: KH in a suit of five counts for nothing, while in a suit of
    // four it adds a trick in one estimate out of five.
    const std::pair<const char*, Shares> cases[] = {
        {"AS KS 2H 3H 4H 5H 6H 2C 3C 4C 5C 6C 7C", {{2, 1}}},
        {"2H 3H 4H 5H 2C 3C 4C 5C 2D 3D 4D 5D 6D", {{0, 1}}},
        {"AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH AC 2D", {{1, 1}}},
        {"KH 2H 3H 4H 5H 2C 3C 4C 5C 2D 3D 4D 5D", {{0, 1}}},
        {"KH 2H 3H 4H 2C 3C 4C 5C 2D 3D 4D 5D 6D", {{0, 0.8}, {1, 0.2}}},
        {"2S 2H 3H 2C 3C 4C 5C 6C 7C 8C 9C TC JC", {{2, 1}}},
        {"AS 2S 3S 4S 5S 6S 7S 2H 3H 4H 2C 3C 4C", {{4, 1}}},
    };
    for (const auto& [cards, tricks] : cases) {
        SCOPED_TRACE(cards);
        ExpectOdds([hand = Hand(cards)] { return BotService::EstimateTricks(hand); }, tricks);
    }
}

TEST_F(BotServiceTest, LeadsSideAcesFirstAndGuardsAKingUntilItsAceIsGone) {
    // Shares of a hand add up to 1. With the club ace still out, KC leads in 1/6 of the draws and
    // the other two split 5/6 into 5/12 each; once AC is in `played`, KC rises to 2/3 and they get
    // 1/6 each.
    const struct {
        const char *hand, *played;
        Shares lead;
    } cases[] = {
        {"AS AH AC 2D", "", {{Card("AC"), 1}}},
        {"AH AC AD", "", {{Card("AD"), 1}}},
        {"AS 2H", "", {{Card("2H"), 1}}},
        {"KS", "", {{Card("KS"), 1}}},
        {"KC 9C 4C", "", {{Card("KC"), 1. / 6}, {Card("9C"), 5. / 12}, {Card("4C"), 5. / 12}}},
        {"KC 9C 4C", "AC", {{Card("KC"), 2. / 3}, {Card("9C"), 1. / 6}, {Card("4C"), 1. / 6}}},
        {"2D 2C 2H 2S", "", {{Card("2D"), 1. / 3}, {Card("2C"), 1. / 3}, {Card("2H"), 1. / 3}}},
        {"", "", {{BotService::kNoCard, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.hand) + " after " + c.played);
        const std::vector<int> gone = Cards(c.played);
        const auto lead = [hand = Hand(c.hand), played = std::set(gone.begin(), gone.end())] {
            // The suit order lasts until it is reset. Without this, 2000 draws would repeat the
            // first suit and the shares of 1/3 could not appear.
            BotService::Instance().ResetData();
            return BotService::Instance().FirstDiscard(1, hand, played);
        };
        ExpectOdds(lead, c.lead);
    }
}

TEST_F(BotServiceTest, KeepsToOneSuitOrderThroughADeal) {
    const auto lead = [hand = Hand("2D 2C 2H")] { return BotService::Instance().FirstDiscard(2, hand, {}); };
    ExpectOdds(lead, {{lead(), 1}});
}

TEST_F(BotServiceTest, FollowsLowUnlessItsBestCardLooksStrongest) {
    const struct {
        const char *trick, *legal;
        Shares play;
    } cases[] = {
        {"5H", "9H", {{Card("9H"), 1}}},
        {"5H", "7H KH 9H", {{Card("KH"), 0.2}, {Card("9H"), 0.8}}},
        {"5H AC", "7H KH 9H", {{Card("7H"), 1}}},
        {"5H 2H 3H", "7H KH 9H", {{Card("7H"), 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trick);
        // For the same three legal cards the trick decides: behind a lone 5H the king comes out in
        // 0.2 of the draws, but after an ace or as the last to play the lowest card is certain.
        const auto follow = [hand = Hand(c.legal), legal = Cards(c.legal), trick = Cards(c.trick)] {
            return BotService::SecondDiscard(hand, legal, trick);
        };
        ExpectOdds(follow, c.play);
    }
}

TEST_F(BotServiceTest, ASimulationThatLacksAHandSaysSo) {
    // Two hands for four seats: the trick stops at seat 2 with a log entry and is credited to
    // nobody, although AS would have beaten 2H.
    Prophecy prophecy({Hand("AS"), Hand("2H")}, 0);
    prophecy.PlayTrick();
    ExpectLogged("DiscardIdx:2, HandCards.Count:2");
    EXPECT_EQ(prophecy.Tricks(0), 0);
}

}  // namespace
}  // namespace KF::Main
