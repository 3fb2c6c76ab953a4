/*
 * Checks how the game service ranks totals, suggests a bid and names reward icons, and which
 * weight list a shuffle deals from. The ranking, bid and dealing tests drive shared services whose
 * state runs from one call into the next, so the order of calls is part of what they test. Most
 * dealing tests swap in a card table that gives each list its own run of cards, shuffle many times
 * and read the list back from the deck.
 */
#include "game/Constant.h"
#include "game/cardgame/rules/CardLogicService.h"
#include "game/cardgame/rules/Prophecy.h"
#include "game/services/LocalABGroupManager.h"
#include "game/services/player/PlayerService.h"
#include "tests/game/cardgame/CardGameTest.h"

namespace KF::Main {
namespace {

using GameServiceTest = Testing::CardGameTest;

// The ranking carries over from call to call, so these cases depend on their order. Totals of 1,
// 2, 3, 4 leave the seats ranked 3, 2, 1, 0 from the top; next, seat 2 leads with 9 and the tied
// 7s keep that order, which puts seat 3 second, seat 1 third and seat 0 last.
TEST_F(GameServiceTest, OfEqualTotalsTheOneThatWasAheadStaysAhead) {
    const auto ranksOf = [](PerSeat<float> totals) {
        Service().ResetGameData();
        for (PlayerScoreRankData& entry : Service().PlayersAllScore) entry.Score = totals[entry.Player];
        PerSeat<int> ranks{};
        for (int seat = 0; seat < kSeatCount; ++seat) ranks[seat] = Service().GetPlayerRank(seat);
        return ranks;
    };
    EXPECT_EQ(ranksOf({0, 0, 0, 0}), (PerSeat<int>{0, 0, 0, 0})) << "before the first deal";

    StartGame();
    EXPECT_EQ(ranksOf({5.2f, 5.2f, -3, 0}), (PerSeat<int>{1, 2, 4, 3}));
    EXPECT_EQ(ranksOf({1, 2, 3, 4}), (PerSeat<int>{4, 3, 2, 1}));
    EXPECT_EQ(ranksOf({7, 7, 9, 7}), (PerSeat<int>{4, 3, 1, 2}));
}

TEST_F(GameServiceTest, SuggestsTheTricksOfTheSimulationAsAPossibleBid) {
    StartGame();
    Deck deck{};
    // Deals one suit to a seat, with the spades at seat 0. They win every trick whoever leads, so
    // the result does not depend on how the simulation plays.
    for (int i = 0; i < kDeckSize; ++i) deck[i] = MakeCard(CardType::Spades - i % kSeatCount, i / kSeatCount + 1);

    Service().ProphecyBid(HandCards::Deal(deck), ChairID::Up, ChairID::Right);
    Step(20);
    EXPECT_EQ(Service().CurProphecyBid, 0);
    EXPECT_EQ(Service().GetCurProphecyBid(), 1);

    Service().ProphecyBid(HandCards::Deal(deck), ChairID::Up, ChairID::Right);
    // Five steps leave this run unfinished when the next one replaces it. Of the three runs two
    // reach their end, hence the count of 2 below.
    Step(5);
    Service().ProphecyBid(HandCards::Deal(deck), ChairID::Up, ChairID::Down);
    Step(20);
    EXPECT_EQ(Service().GetCurProphecyBid(), 13);
    EXPECT_EQ(mViews->Count(Notification::GTE_StartDealCards), 2) << "an interrupted one deals nothing";
}

TEST(RewardIcons, GrowWithEveryEightPoints) {
    // A band includes its upper end: 16 is still band 3, while 16.1 begins band 4. Zero and
    // negative scores share band 1.
    const std::pair<float, char> cases[] = {{-2, '1'}, {0, '1'}, {0.1f, '2'}, {16, '3'}, {16.1f, '4'}, {24.1f, '5'}};
    for (const auto& [score, band] : cases) {
        EXPECT_EQ(GameService::GetCoinIconPathByScore(score), std::string("Common_Item/jinbi_") + band);
        EXPECT_EQ(GameService::GetExpIconPathByScore(score), std::string("Common_Item/icon_jingyan_") + band);
    }
}

/// Each list gives the human a hand of its own, so a deck tells which list dealt it.
class DealingTest : public Testing::CardGameTest {
protected:
    static int CardOfRow(int row) { return MakeCard(row / kHandSize, row % kHandSize + 1); }

    // Gives list n a weight of 1 on the 13 rows from n on and 0 elsewhere: A covers rows 0 to 12,
    // B rows 1 to 13. The runs overlap, but their first cards differ, and that is what ListOf
    // relies on.
    static void MarkLists() {
        std::vector<CardLogicService::WeightedCard> rows;
        for (int row = 0; row < kDeckSize; ++row) {
            rows.push_back({.card = CardOfRow(row)});
            for (int list = 0; list < kWeightListCount; ++list) {
                rows.back().weights[list] = row >= list && row < list + kHandSize ? 1 : 0;
            }
        }
        CardLogicService::Instance().SetCardInfo(rows);
    }

    // The human's hand is every fourth card from the top. A first card of 3 is row 2, which means
    // list C; the loop then checks the rest of that run.
    static char ListOf(const Deck& deck) {
        const int list = deck[0] - 1;
        for (int i = 0; i < kHandSize; ++i) EXPECT_EQ(deck[i * kSeatCount], CardOfRow(list + i));
        return static_cast<char>('A' + list);
    }

    /// The letters of the lists that are used when `arrange` comes before a shuffle.
    static std::string ListsAfter(const std::function<void()>& arrange) {
        std::set<char> lists;
        // The choice of list can be random, so it is repeated until a possible list is almost sure
        // to have come up. The set drops repeats and sorts the letters.
        for (int i = 0; i < 100; ++i) {
            arrange();
            lists.insert(ListOf(CardLogicService::Instance().Shuffle()));
        }
        return {lists.begin(), lists.end()};
    }
};

TEST_F(DealingTest, AFirstDealMakesUpOnceForWhatThePlayerHasBeenThrough) {
    MarkLists();
    const auto finishLast = [] { Service().SetRecordFailCount(3); };
    const auto restart = [] { Service().SetContinuousTryGame(1); };
    const struct {
        std::vector<std::function<void()>> history;
        const char* lists;
        GetGoodCard state;
    } cases[] = {
        {{[] { PlayerService::Instance().Data.SetNewGamePlayer(true); }}, "D", GetGoodCard::NewGamePlayer},
        {{finishLast, finishLast}, "CD", GetGoodCard::RecordFail},
        {{finishLast, [] { Service().SetRecordFailCount(1); }}, "A", GetGoodCard::Default},
        {{[] { LocalABGroupManager::Instance().IsLastDayGetGoodCard = true; }}, "CD", GetGoodCard::NextDayGamePlayer},
        {{restart, restart}, "C", GetGoodCard::ContinuousTry},
        {{[] { Service().SetContinuousTryGame(0); }, restart}, "A", GetGoodCard::Default},
        {{[] { Service().SetQuitGameCount(1); }}, "C", GetGoodCard::Quit},
    };
    // None makes the next shuffle work out the state afresh, as for a first deal; otherwise the
    // state of the previous pass would stay.
    const auto newGame = [] { Service().GetGoodCard = GetGoodCard::None; };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        const auto arrange = [&] {
            newGame();
            for (const auto& step : c.history) step();
        };
        EXPECT_EQ(ListsAfter(arrange), c.lists);
        EXPECT_EQ(Service().GetGoodCard, c.state);
        // With the state cleared and no new history the shuffles must give A, because the earlier
        // deal has used the history up.
        EXPECT_EQ(ListsAfter(newGame), "A");
    }
}

TEST_F(DealingTest, LaterDealsHelpOnlyAfterAMissedBid) {
    StartGame();
    // Plays until round 2 follows a round with a negative score, and starts over when the score
    // was not negative. In round 1 there is no finished round to ask about.
    while (Game().Round() == 1 || Service().GetMyLastRoundScore() >= 0) {
        if (Game().Round() > 1) mViews->RestartGame();
        RunUntil([] { return Game().Round() == 2; });
    }
    MarkLists();
    using enum GetGoodCard;
    const std::pair<GetGoodCard, const char*> cases[] = {
        {Default, "B"},        {NewGamePlayer, "C"},      {RecordFail, "C"},
        {ContinuousTry, "BC"}, {NextDayGamePlayer, "BC"}, {Quit, "BC"}};
    for (const auto& [state, lists] : cases) {
        Service().GetGoodCard = state;
        // Nothing is arranged between the shuffles, and the state must outlast all of them: a
        // later deal reads it without using it up.
        EXPECT_EQ(ListsAfter([] {}), lists);
        EXPECT_EQ(Service().GetGoodCard, state);
    }

    Game().Shutdown(true);
    EXPECT_EQ(ListsAfter([] {}), "A");
    EXPECT_EQ(Service().GetGoodCard, Default);
}

TEST_F(DealingTest, TheChallengeHasListsOfItsOwn) {
    MarkLists();
    // During the challenge the deals come from G, and after the shutdown from anywhere in G to L.
    // The state is still None at the end, so the help for earlier games takes no part.
    StartGame(kChallengeRoom);
    EXPECT_EQ(ListsAfter([] {}), "G");
    Game().Shutdown(true);
    EXPECT_EQ(ListsAfter([] {}), "GHIJKL");
    EXPECT_EQ(Service().GetGoodCard, GetGoodCard::None);
}

TEST_F(DealingTest, ADamagedCardTableStillDealsAWholeDeck) {
    const Deck whole = CardLogicService::Instance().Shuffle(WeightList::A);
    using Rows = std::vector<CardLogicService::WeightedCard>;
    // An empty table, a card without weight, and a repeated card beside a number that is no card.
    // The permutation check catches both a card dealt twice and one left out.
    for (const Rows& rows : {Rows(), Rows{{49, {0}}}, Rows{{49, {1}}, {49, {1}}, {999, {1}}}}) {
        CardLogicService::Instance().SetCardInfo(rows);
        EXPECT_TRUE(std::ranges::is_permutation(CardLogicService::Instance().Shuffle(WeightList::A), whole));
    }
}

TEST_F(DealingTest, TheShippedWeightsAreWorthWhatTheyShould) {
    const std::pair<WeightList, double> cases[] = {{WeightList::A, 3.3}, {WeightList::B, 4},   {WeightList::C, 4.6},
                                                   {WeightList::D, 5.3}, {WeightList::G, 8.3}, {WeightList::L, 7.4}};
    // An even share of 13 tricks is 3.25, so A is close to a fair deal. If one deal strays about 2
    // tricks from the mean, the mean of 400 strays about 0.1, well within the 0.3 allowed.
    constexpr int kDeals = 400;
    for (const auto& [list, expected] : cases) {
        double tricks = 0;
        for (int deal = 0; deal < kDeals; ++deal) {
            tricks +=
                Prophecy::PlayOut(CardLogicService::Instance().Shuffle(list), deal % kSeatCount).Tricks(ChairID::Down);
        }
        EXPECT_NEAR(tricks / kDeals, expected, 0.3) << static_cast<int>(list);
    }
}

}  // namespace
}  // namespace KF::Main
