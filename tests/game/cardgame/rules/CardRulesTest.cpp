/*
 * Pins down the rules of card play: comparing, sorting, winning a trick, the cards a hand may
 * play, and how a hand stores and gives up its cards. Cards are written as rank and suit and
 * turned into numbers by the test helpers. Expected lists are compared as vectors, so the order of
 * the cards matters as well as their presence.
 */
#include "game/cardgame/rules/CardLogicService.h"
#include "tests/game/cardgame/Cards.h"
#include "tests/support/EngineTest.h"

namespace KF::Main {
namespace {

using Testing::Card;
using Testing::Cards;
using Testing::Hand;

// Both directions are checked because neither card need win: 7H and 7C do not beat each other. QH
// beats JC although the suits differ, so this comparison alone cannot decide a trick.
TEST(CardRules, SpadesBeatAllAndOtherSuitsCompareByRankAlone) {
    const struct {
        const char *a, *b;
        bool aBeatsB, bBeatsA;
    } cases[] = {{"QH", "JC", true, false}, {"7H", "7C", false, false}, {"2S", "AH", true, false},
                 {"AD", "KD", true, false}, {"AD", "AH", false, false}, {"AS", "KS", true, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(CardLogicService::Compare(Card(c.a), Card(c.b)), c.aBeatsB) << c.a << ' ' << c.b;
        EXPECT_EQ(CardLogicService::Compare(Card(c.b), Card(c.a)), c.bBeatsA) << c.b << ' ' << c.a;
    }
}

// Equal ranks have no stable order; the outcome depends on how often the pair meets. Alone, 7H 7C
// is compared once and comes out swapped. With 2D behind them the two meet in both passes, are
// swapped twice and end as they began.
TEST(CardRules, SortingSwapsEqualRanksAtEveryComparison) {
    const std::pair<const char*, const char*> cases[] = {{"", ""},
                                                         {"2H KD 3S AC AS", "AS 3S AC KD 2H"},
                                                         {"7H 7C", "7C 7H"},
                                                         {"7H 7C 2D", "7H 7C 2D"},
                                                         {"7D 7C 7H", "7H 7C 7D"}};
    for (const auto& [given, sorted] : cases) {
        std::vector<int> cards = Cards(given);
        CardLogicService::SortEasy(cards);
        EXPECT_EQ(cards, Cards(sorted)) << given;
    }
}

// The first card sets the led suit. In 5H AC 9H 3H the ace does not count, as it neither follows
// hearts nor is a spade, so 9H wins.
TEST(CardRules, TheHighestSpadeOrElseTheHighestOfTheLedSuitWins) {
    const std::pair<const char*, const char*> cases[] = {{"5H AC 9H 2S", "2S"}, {"5H AC 9H 3H", "9H"},
                                                         {"KD AD QD 2D", "AD"}, {"2C KS AS AC", "AS"},
                                                         {"2D AH AC", "2D"},    {"4S AH 3S", "4S"}};
    for (const auto& [trick, winner] : cases) {
        EXPECT_EQ(CardLogicService::FindWinner(Cards(trick)), Card(winner)) << trick;
    }
}

TEST(CardRules, AHandMustFollowHeadAndTrumpWhereItCan) {
    const struct {
        const char *why, *trick, *hand, *legal;
    } cases[] = {
        {"a lead is free", "", "AH 2S", ""},
        {"head the suit", "KH", "AH QH 4H 9S", "AH"},
        {"head its highest card", "3H JH AC", "KH QH 4H", "KH QH"},
        {"follow when it cannot be headed", "AH", "KH 4H 9S", "KH 4H"},
        {"no need to head a trumped trick", "KH 3S", "AH QH 4H", "AH QH 4H"},
        {"trump when void", "KH", "9S 4S AD", "9S 4S"},
        {"overtrump", "KH 5S", "9S 4S AD", "9S"},
        {"free when the trump is too high", "KH JS", "9S 4S AD", ""},
        {"head led spades", "TS", "AS JS 3S", "AS JS"},
        {"follow led spades", "TS", "5S 3S AH", "5S 3S"},
        {"free without suit or trumps", "KH", "AD 2C", ""},
    };
    for (const auto& c : cases) {
        const HandCards hand = Hand(c.hand);
        // An empty list means that the hand is free. FindDiscard returns it as it is, whereas
        // LegalCards returns the whole hand instead, so its callers get the cards that may be
        // played in either case.
        const std::vector<int> held = Cards(c.legal);
        EXPECT_EQ(CardLogicService::FindDiscard(Cards(c.trick), hand), held) << c.why;
        EXPECT_EQ(CardLogicService::LegalCards(Cards(c.trick), hand), held.empty() ? hand.GetHandCardsArr() : held)
            << c.why;
    }
}

// The numbers fit sixteen to a suit plus the rank, with the ace as 1: 45 is 2 * 16 + 13, the king
// of hearts, and 49 is 3 * 16 + 1, the ace of spades. 80 lies past the last known card and prints
// as empty brackets.
TEST(CardRules, CardsHaveASpriteAndADebugText) {
    EXPECT_EQ(CardLogicService::GetCardImgUrl(45), "Game_Card/KH");
    EXPECT_EQ(CardLogicService::GetCardImgUrl(10), "Game_Card/10D");
    EXPECT_EQ(CardLogicService::GetCardImgUrl(49), "Game_Card/AS");
    EXPECT_EQ(CardLogicService::PrintfCardsArr(std::array{49, 26, 79, 80}), "[♠A][♣10][★+][]");
}

using HandCardsTest = Testing::EngineTest;

TEST_F(HandCardsTest, KeepsItsSuitsInOrderAndGivesUpOnlyWhatItHolds) {
    HandCards hand = Hand("3S AH AS KD 2H");
    EXPECT_EQ(hand.GetHandCardsArr(), Cards("AS 3S AH 2H KD"));

    EXPECT_TRUE(hand.Discard(Card("AH")));
    EXPECT_FALSE(hand.Discard(Card("AH")));
    // A suit that a hand has no place for is refused with a log entry, and the cards stay as they
    // were.
    EXPECT_FALSE(hand.Discard(MakeCard(CardType::King, 14)));
    ExpectLogged("Discard out in :4, value:14");
    EXPECT_EQ(hand.GetHandCardsArr(), Cards("AS 3S 2H KD"));
}

}  // namespace
}  // namespace KF::Main
