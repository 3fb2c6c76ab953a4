/*
 * Plays the card table through the screen and compares what is shown with what the game holds. The
 * fixture opens a local game, and its helpers read sprites, places and texts from the node tree on
 * one side, and hands, bids and scores from GameService on the other. Tests act by taps and
 * pointer moves, or push a notification straight into the game to reach moments that taps don't
 * give. Waiting is done for a named event and then for a fraction of a second, so the order of
 * Until, Wait and the expectation after them matters.
 */
#include "app/setting/SettingComponent.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"
#include "framework/core/KFNotification.h"
#include "game/Constant.h"
#include "game/cardgame/GameService.h"
#include "game/cardgame/table/GameTableEntity.h"
#include "game/data/ShopId.h"
#include "game/services/player/PlayerService.h"
#include "game/shell/GameEntry.h"
#include "tests/support/PlayTest.h"

namespace KF::Main {
namespace {

using testing::IsEmpty;

class TableTest : public Testing::PlayTest {
protected:
    // Leaves the table with the bids made and the whole hand still held, which the tests that
    // count down from kHandSize rely on.
    void StartFirstTurn() {
        Start();
        StartLocalGame();
        ConfirmBid();
        WaitForTurn();
    }

    // Fetched anew on each call instead of being kept by the fixture, since a test may replace the
    // game while it runs.
    static const GameBase& Game() { return GameService::Instance().CurGame(); }
    static int CardsHeld() { return static_cast<int>(Game().GetMyHandCardsArr().size()); }

    /// The sprites of the hand on the screen.
    int CardsShown() {
        // Counts sprites in the node tree without asking the game, so that a test can set the sum
        // against CardsHeld: a card that has left the hand but is still drawn makes the two
        // differ.
        const Json nodes = Do("tree GameForm/HandCards")["nodes"];
        return static_cast<int>(std::ranges::count_if(
            nodes, [](const Json& node) { return node["path"].get<std::string>().ends_with("/ImgCard"); }));
    }

    Engine::Vec2 MiddleOf(const std::string& path) {
        // A rect is left edge, lower edge, width and height, with y growing upwards: {100, 40, 80,
        // 120} has its middle at {140, 100}.
        const auto [x, y, width, height] = NodeAt(path)["rect"].get<std::array<float, 4>>();
        return {x + width / 2, y + height / 2};
    }

    using Rect = std::array<double, 4>;
    Rect RectOf(std::string_view path) { return NodeAt(path)["rect"].get<Rect>(); }
    // Rects that merely touch count as apart, as the comparisons are <=: {0, 0, 10, 10} and {10,
    // 0, 5, 5} pass, but with the second one starting at x = 9 they overlap.
    static bool AreApart(const Rect& a, const Rect& b) {
        return a[0] + a[2] <= b[0] || b[0] + b[2] <= a[0] || a[1] + a[3] <= b[1] || b[1] + b[3] <= a[1];
    }
    // The game counts seats from 0 and the screen from 1, so seat 2 has its plate under Player3.
    static std::string PlateOf(int seat) { return fmt::format("GameForm/Player{}/NodePlayer/ImgPlate", seat + 1); }

    void Pointer(std::string_view action, float x, float y) { Do(fmt::format("{} {} {}", action, x, y)); }

    /// The times of the events with that key.
    static std::vector<double> TimesOf(const std::vector<Json>& trace, std::string_view key) {
        std::vector<double> times;
        for (const Json& entry : trace) {
            // An entry without a key reads as an empty one and drops out instead of throwing. The
            // times keep the order of the trace, so at(0) is the first such event.
            if (entry.value("key", "") == key) times.push_back(entry["t"]);
        }
        return times;
    }
};

class TableShapeTest : public TableTest, public testing::WithParamInterface<std::pair<int, int>> {};

INSTANTIATE_TEST_SUITE_P(Screens, TableShapeTest,
                         testing::Values(std::pair(1280, 720), std::pair(1600, 720), std::pair(1280, 800)));

TEST_P(TableShapeTest, ADealIsPlayedByTaps) {
    // The size has to be in mOptions before Start brings the game up.
    std::tie(mOptions.width, mOptions.height) = GetParam();
    Start();
    StartLocalGame();
    ExpectPresentable();
    ConfirmBid();
    // The loop ends with one card in hand. From there the test only waits, so the deal has to
    // reach the next round without another tap.
    for (int held = kHandSize; held > 1; --held) {
        WaitForTurn();
        ASSERT_EQ(CardsShown(), held);
        PlayCard();
        ASSERT_EQ(CardsHeld(), held - 1);
    }
    Until("GTE_ClearTabCard");
    Wait(0.75);
    for (int seat = 0; seat < kSeatCount; ++seat) {
        EXPECT_EQ(TextOf(fmt::format("GameForm/Player{}/NodePlayer/ImgScoreBg", seat + 1)),
                  fmt::format("{}/{}", Game().TurnScore()[seat], Game().TurnBids()[seat]));
    }
    Until("GameNextRound");

    const std::vector<Json> trace = TakeTrace();
    // A card laid on the table sends one GTE_SetCardData, so a whole deal sends as many as the
    // deck has cards; one laid twice or not at all changes the sum.
    EXPECT_EQ(TimesOf(trace, "GTE_SetCardData").size(), kDeckSize);
    EXPECT_NEAR(TimesOf(trace, "GameDealCardsEnd").at(0) - TimesOf(trace, "GTE_StartDealCards").at(0), 2.4, 0.06);
}

class TableLayoutTest : public TableTest, public testing::WithParamInterface<std::pair<int, int>> {};

// Adds two 4:3 screens to the shapes above, where the hand and the side seats have the least width
// to share.
INSTANTIATE_TEST_SUITE_P(Screens, TableLayoutTest,
                         testing::Values(std::pair(1280, 720), std::pair(1600, 720), std::pair(1280, 800),
                                         std::pair(1024, 768), std::pair(800, 600)));

// A tap let go in the bottom eighth of the screen puts a raised card back, so the hand stands as high as the seats let
// it; what lies over the table leaves the seats' plates in sight.
TEST_P(TableLayoutTest, TheHandStandsHighAndNothingCoversAPlate) {
    std::tie(mOptions.width, mOptions.height) = GetParam();
    Configure(R"({"shell": {"remoteConfig": {"auto_btn_show_bool": "true"}}})");
    Start();
    StartLocalGame();
    // A seat's plate shows once it has bid, and the side seats' plates lie alike.
    int sidePlates = 0;
    for (const int seat : {ChairID::Right, ChairID::Left}) {
        if (!IsShown(PlateOf(seat))) continue;
        ++sidePlates;
        EXPECT_TRUE(AreApart(RectOf("GameBidForm/Content"), RectOf(PlateOf(seat)))) << "the bid over seat " << seat;
    }
    // Seats that have not bid are skipped above, so without this line the test would pass with
    // neither plate looked at.
    EXPECT_GT(sidePlates, 0);
    ConfirmBid();
    WaitForTurn();
    ExpectPresentable();
    const double bottomEighth = mOptions.height / 8;
    for (const std::string& card : PlayableCards()) {
        const auto [x, y, width, height] = RectOf(card + "/ImgCard");
        // At least three quarters of the card must stand above the bottom eighth. On a screen 720
        // high that eighth is 90, so a card 160 high with its lower edge at 50 just passes: (50 +
        // 160 - 90) / 160 = 0.75.
        EXPECT_GE((y + height - bottomEighth) / height, 0.75) << card;
        for (int seat = 0; seat < kSeatCount; ++seat) {
            EXPECT_TRUE(AreApart({x, y, width, height}, RectOf(PlateOf(seat)))) << card << " over seat " << seat;
        }
    }

    Tap("GameForm/AutoBtn");
    Wait(0.3);
    const Rect toast = RectOf("GameForm/AutoTitleBg");
    EXPECT_TRUE(AreApart(toast, RectOf(PlateOf(ChairID::Down))));
    // The tree is kept in a variable because the loop refers into it while it runs.
    const Json hand = Do("tree GameForm/HandCards");
    for (const Json& node : hand["nodes"]) {
        if (node["path"].get<std::string>().ends_with("/ImgCard")) {
            EXPECT_TRUE(AreApart(toast, node["rect"].get<Rect>())) << node["path"];
        }
    }
}

TEST_F(TableTest, TheBidFollowsTheSteppersAndTheSlider) {
    Start();
    StartLocalGame();
    EXPECT_EQ(TextOf("GameBidForm/TextBid"), std::to_string(GameService::Instance().GetCurProphecyBid()));
    const Engine::Vec2 slider = MiddleOf("GameBidForm/Slider");
    Pointer("press", slider.x, slider.y);
    // The pointer stays pressed through both moves, and each end of the slider must also disable
    // the stepper that would go beyond it. The high end comes last, so the bid is 13 when
    // BtnReduce is tapped, and 12 is what the game must take.
    for (const auto& [x, bid, stopped] : {std::tuple(0.0f, "1", "BtnReduce"), {1279.0f, "13", "BtnAdd"}}) {
        Pointer("move", x, slider.y);
        EXPECT_EQ(TextOf("GameBidForm/TextBid"), bid);
        EXPECT_FALSE(NodeAt(fmt::format("GameBidForm/{}", stopped)).value("clickable", false));
    }
    Do("release");
    Tap("GameBidForm/BtnReduce");
    ConfirmBid();
    WaitForTurn();
    EXPECT_EQ(Game().TurnBids()[ChairID::Down], 12);
    // Tells a bid confirmed by the player from one that the game made for them.
    EXPECT_FALSE(Game().AutoBid);
}

TEST_F(TableTest, APulledCardIsPlayedAndOneLetGoLowIsPutBack) {
    StartFirstTurn();
    const std::string card = PlayableCards().front() + "/ImgCard";
    const Engine::Vec2 rest = MiddleOf(card);
    // The card's lower edge follows the pointer, which is let go in the bottom eighth of the screen.
    const auto bottom = static_cast<float>(RectOf(card)[1]);
    // On a screen 720 high this is 88, just inside the bottom eighth, which ends at 90. The card
    // has to start lower still, or the move would not lift it.
    const float lowRelease = static_cast<float>(mOptions.height / 8) - 2;
    ASSERT_LT(bottom + 4, lowRelease);
    Pointer("press", rest.x, bottom + 4);
    Pointer("move", rest.x, lowRelease);
    // The lower edge jumps to the pointer, so the 4 between edge and press point don't count: with
    // the edge at 50, a press at 54 and a move to 88 raise the middle by 38, not by 34.
    EXPECT_NEAR(MiddleOf(card).y, rest.y + lowRelease - bottom, 1);
    Do("release");
    Wait(0.3);
    EXPECT_EQ(MiddleOf(card), rest);
    EXPECT_EQ(CardsHeld(), kHandSize);

    Pointer("press", rest.x, bottom + 4);
    // No release follows: pulling the card this far is enough to play it, while the pointer is
    // still down.
    Pointer("move", rest.x, bottom + 110);
    Wait(0.05);
    EXPECT_EQ(CardsHeld(), kHandSize - 1);
}

TEST_F(TableTest, ACardThatTheGameRefusesStaysInTheHand) {
    StartFirstTurn();
    const std::vector<std::string> playable = PlayableCards();
    const std::vector<int> hand = Game().GetMyHandCardsArr();
    // If every card could be played, there would be none for the game to refuse.
    ASSERT_LT(playable.size(), hand.size());
    // Takes a card from one end of the hand. As not all are playable and the playable ones lie
    // side by side, the last card is refused when the first is playable; otherwise the first one
    // is. The nodes count from 1 and the hand from 0, hence hand[illegal - 1] below.
    const int illegal = playable.front() == "GameForm/Card_1" ? kHandSize : 1;
    const std::string illegalPath = fmt::format("GameForm/Card_{}", illegal);
    Tap(illegalPath);
    // The tap went through the screen; this puts the same request to the game itself, which must
    // refuse it as well.
    PushGameEvent(Notification::GameDiscard, hand[illegal - 1]);
    Wait(0.3);
    EXPECT_EQ(CardsShown(), kHandSize);
    EXPECT_TRUE(IsShown("GameForm/Player1/NodePlayer/TextBg"));

    // Every card asks in the same frame, as two fingers might.
    for (const int card : hand) PushGameEvent(Notification::GameDiscard, card);
    Wait(0.15);
    // Of all these requests one may succeed, and the screen must agree with the game on it.
    EXPECT_EQ(CardsHeld(), kHandSize - 1);
    EXPECT_EQ(CardsShown(), kHandSize - 1);
    PlayUntil([] { return Game().Round() == 2; });
}

TEST_F(TableTest, AutoPlayIsOfferedOnceTheBidIsMadeAndPlaysUntilItIsSwitchedOff) {
    Start();
    StartLocalGame();
    while (TextOf("GameBidForm/TextBid") != "1") Tap("GameBidForm/BtnReduce");
    // With a bid of 1 the first trick won makes the bid, which comes early enough to leave cards
    // for the rest of the test. The button is not there at that very moment, but follows within
    // the next 1.6 s.
    PlayUntil([] { return Game().TurnScore()[ChairID::Down] == 1; });
    EXPECT_FALSE(IsShown("GameForm/AutoBtn"));
    Wait(1.6);
    const int held = CardsHeld();
    // Auto play is to take two cards, and with at least 4 held there are still 2 left to show that
    // it has stopped.
    ASSERT_GT(held, 3);

    Tap("GameForm/AutoBtn");
    EXPECT_TRUE(IsShown("GameForm/AutoTitleBg"));
    ExpectPresentable();
    while (CardsHeld() > held - 2) Until("GTE_SetCardData");
    Tap("GameForm/AutoBtn");
    EXPECT_FALSE(NodeAt("GameForm/AutoBtn").value("clickable", false));
    // Long enough for auto play to go on if it were still running; the hand must stay at held - 2,
    // waiting for the player.
    Wait(10);
    EXPECT_EQ(CardsShown(), held - 2);
    EXPECT_FALSE(IsShown("GameForm/AutoTitleBg"));

    Tap("GameForm/AutoBtn");
    Until("GameNextRound");
    Wait(0.1);
    // Auto play ran to the end of the deal, and neither it nor its button may carry over into the
    // next.
    EXPECT_FALSE(IsShown("GameForm/AutoBtn"));
    EXPECT_FALSE(Game().AutoDiscard());
}

TEST_F(TableTest, TheSeatsShowOnlyWhatTheGameTookAndOneComputerLightAtATime) {
    Start();
    StartLocalGame();
    const auto light = [&](int seat) {
        return IsShown(fmt::format("GameForm/Player{}/NodePlayer/HeadNode/ImgLight", seat + 1));
    };
    // A full score is more than any bid needs, so this would bring up the auto play button if the
    // screen heeded it while the bids are still open.
    PushGameEvent(Notification::GameChangeScore, SeatValue(ChairID::Down, kHandSize));
    Wait(0.5);
    EXPECT_FALSE(IsShown("GameForm/AutoBtn")) << "a trick counted before play belongs to no deal of this screen";

    ConfirmBid();
    WaitForTurn();
    const std::string shown = TextOf("GameForm/Player3/NodePlayer/ImgScoreBg");
    PushGameEvent(Notification::GameBid, SeatValue(ChairID::Up, 9));
    Wait(0.1);
    EXPECT_EQ(TextOf("GameForm/Player3/NodePlayer/ImgScoreBg"), shown) << "the game refused that bid";

    // A seat that has dropped out plays at once and has no countdown to put its light out.
    PushGameEvent(Notification::GameDiscardCountdown, ThinkTime(ChairID::Right, 0));
    Wait(0.1);
    EXPECT_TRUE(light(ChairID::Right));
    PushGameEvent(Notification::GameDiscardCountdown, ThinkTime(ChairID::Up, 1));
    Wait(0.1);
    // The next seat's countdown is what puts out the light of a seat that had no countdown itself.
    EXPECT_FALSE(light(ChairID::Right));
    EXPECT_TRUE(light(ChairID::Up));
}

TEST_F(TableTest, WithoutANetworkTheAutoPlayButtonOnlyOpensANotice) {
    Configure(R"({"network": "none", "shell": {"remoteConfig": {"auto_btn_show_bool": "true"}}})");
    StartFirstTurn();
    // The button stays in place without a network and carries a mark; its tap must leave the
    // game's own auto play off.
    EXPECT_TRUE(IsShown("GameForm/AutoBtn/Offline"));
    Tap("GameForm/AutoBtn");
    ExpectPresentable();
    Tap("CheckOfflineForm/OkBtn");
    EXPECT_FALSE(IsOpen("CheckOfflineForm"));
    EXPECT_FALSE(Game().AutoDiscard());
}

TEST_F(TableTest, TheSeatsMakeRoomForANotchAndTheTopBanner) {
    Configure(R"({"shell": {"notch": true, "ads": "all", "remoteConfig": {"Game_ShowBanner_int": "1"}}})");
    StartFirstTurn();
    Do("pause");
    Do("resume");
    // The left seat stands 107 from its edge and the right one 62 from the other, so the extra 45
    // falls on one side only. The places are read after a pause and a resume, which must not undo
    // them.
    EXPECT_NEAR(MiddleOf("GameForm/Player4/NodePlayer").x, 62 + 45, 0.1);
    EXPECT_NEAR(MiddleOf("GameForm/Player2/NodePlayer").x, 1280 - 62, 0.1);
    EXPECT_NEAR(MiddleOf("GameForm/Player3/NodePlayer").y, 720 - 54 - 95, 0.1);
}

TEST_F(TableTest, ADealThatIsReplacedBehindAnAdNeitherEndsThePauseNorKeepsItsSpeed) {
    Start();
    Tap("HomeForm/BtnLocal");
    Until("GTE_StartDealCards");
    Do(R"(send SimulateBackgroundAction "1")");
    PushGameEvent(Notification::GameNewGame);
    Wait(1);
    // The pause is a time scale of 0. The new deal arrives during it and must not set the clock
    // going; once the pause ends, the scale must be 1 and not the one that the replaced deal ran
    // at.
    EXPECT_EQ(Engine::Time::Scale(), 0);
    Do(R"(send SimulateBackgroundAction "0")");
    Until("GameBidForm");
    EXPECT_EQ(Engine::Time::Scale(), 1);
}

TEST_F(TableTest, TheRecordPutsPlayedCardsLastUntilTheTryOutEnds) {
    const auto expectRowsInOrder = [&](std::string_view moment) {
        SCOPED_TRACE(moment);
        for (int suit = 0; suit < kSuitCount; ++suit) {
            // Keyed by x, so walking the map goes through the row from left to right.
            std::map<float, std::pair<bool, int>> row;
            for (int value = kAceValue; value <= kKingValue; ++value) {
                const std::string label = fmt::format("GameCardRecord/{:02x}", MakeCard(suit, value));
                const bool played = Game().CardRecord().contains(MakeCard(suit, value));
                EXPECT_EQ(IsShown(label + "/LineImage"), played) << label;
                // The pair sorts unplayed before played, then from high to low: ace 0, king 14 -
                // 13 = 1, down to two with 12. With the king played, the row reads ace, queen to
                // two, king.
                row[MiddleOf(label).x] = {played, value == kAceValue ? 0 : 14 - value};
            }
            // Two labels at the same x would share one key, so a full count also shows that no two
            // lie on each other.
            EXPECT_EQ(row.size(), kHandSize);
            EXPECT_TRUE(std::ranges::is_sorted(row, {}, [](const auto& place) { return place.second; }));
        }
    };
    StartFirstTurn();
    PlayCard();
    WaitForTurn();
    PlayerService::Instance().OnTryRecord(ShopId::kCardRecord, TryFormType::CY_TryRecordCard);
    Wait(0.3);
    ASSERT_TRUE(IsOpen("GameCardRecord"));
    expectRowsInOrder("opened by the try-out");
    // Once it has been shown, a purchase opens the closed record at once, and then asks for the open record to be
    // cleaned. One made while it is open closes it and opens it again.
    Tap("GameForm/BtnRecord");
    ASSERT_FALSE(IsOpen("GameCardRecord"));
    KFNotification::Push(nullptr, Notification::EventId_Purchase, Notification::Purchase_Refresh);
    Wait(0.3);
    ASSERT_TRUE(IsOpen("GameCardRecord"));
    expectRowsInOrder("opened by a purchase");
    KFNotification::Push(nullptr, Notification::EventId_Purchase, Notification::Purchase_Refresh);
    Wait(0.3);
    expectRowsInOrder("opened again by a purchase");
    ExpectPresentable();
    EXPECT_THAT(TextOf("GameForm/BtnRecord"), testing::ContainsRegex("[0-9]:[0-5][0-9]$"));

    Tap("GameForm/BtnRecord");
    EXPECT_FALSE(IsOpen("GameCardRecord"));
    Tap("GameForm/BtnRecord");
    // Played while the record is open, so its rows have to be reordered in place.
    PlayCard();
    WaitForTurn();
    expectRowsInOrder("opened by its button");

    // Moves the clock past the end of the try-out: the record must close by itself, and its button
    // must drop the countdown for the plain word.
    Do("clock 400000");
    Wait(0.1);
    EXPECT_FALSE(IsOpen("GameCardRecord"));
    EXPECT_EQ(TextOf("GameForm/BtnRecord"), "Record");
}

TEST_F(TableTest, ARestartAtAnyMomentLeavesNothingOfTheOldDeal) {
    Start();
    Tap("HomeForm/BtnLocal");
    const std::pair<const char*, double> moments[] = {
        {"GTE_StartDealCards", 0.1}, {"GTE_StartDealCards", 1.2}, {"GameDealCardsEnd", 0.3}, {"GameBidForm", 0.3}};
    // Each restart begins the deal that the next moment is taken from, so the game is started
    // once. The dealing takes about 2.4 s, so 0.1 and 1.2 fall at its start and in its middle.
    for (const auto& [moment, later] : moments) {
        Until(moment);
        Wait(later);
        PushGameEvent(Notification::GameNewGame);
        Wait(0.05);
        EXPECT_EQ(Engine::Time::Scale(), 1) << moment;
        EXPECT_EQ(CardsShown(), 0) << moment;
        EXPECT_FALSE(IsOpen("GameBidForm"));
    }

    ConfirmBid();
    PlayCard();
    Until("GTE_ClearTabCard");
    Wait(0.1);
    PushGameEvent(Notification::GameNewGame);
    // Empties the trace after the restart, so that a score found in it later can only come from
    // the old deal's unfinished trick.
    TakeTrace();
    Until("GameBidForm");
    for (int seat = 1; seat <= kSeatCount; ++seat) {
        const Engine::Node& card =
            GameService::Instance().GameTableEntity->GetNode().At(fmt::format("NodeTable/NodeCards/Card_{}", seat));
        // The trick was being cleared when the game was replaced, so its cards must be hidden,
        // with their lights out and their size back at 1.
        EXPECT_FALSE(card.IsActiveSelf() || card.At("ImgLight").IsActiveSelf());
        EXPECT_EQ(card.GetTransform().LocalScale().x, 1);
    }
    EXPECT_THAT(TimesOf(TakeTrace(), "GameChangeScore"), IsEmpty());
    PlayUntil([] { return Game().Round() == 2; });
}

TEST_F(TableTest, TheChallengesBidFliesToTheSeatOnceAGame) {
    // Gives the seconds from the offer of the bid to its arrival in the game. The flight makes
    // them 1.95 in the first round; in later rounds the bid is placed at once.
    const auto secondsToPlaceTheBid = [&] {
        Until("Super8GameBid");
        const double start = State()["time"];
        PlayUntil([] { return Game().TurnBids()[ChairID::Down] != 0; });
        return State()["time"].get<double>() - start;
    };
    Start();
    GameEntry::Setting->SetBool("The_first_time_open_Challenge_Help", true);
    EnterRoom(GameService::DailyChallengeId);
    EXPECT_NEAR(secondsToPlaceTheBid(), 1.95, 0.1);
    EXPECT_EQ(TextOf("GameForm/Player1/NodePlayer/ImgScoreBg"), "0/8");
    PlayUntil([] { return Game().Round() == 2; });
    EXPECT_LT(secondsToPlaceTheBid(), 0.1);

    PushGameEvent(Notification::GameNewGame);
    Until("Super8GameBid");
    // One second falls within the flight of 1.95 s. The restart must take the flying bid away,
    // seen as a width of 0, and the new game must fly it in full again.
    Wait(1);
    PushGameEvent(Notification::GameNewGame);
    Wait(0.1);
    EXPECT_EQ(NodeAt("GameForm/UI8bid")["rect"][2], 0);
    EXPECT_NEAR(secondsToPlaceTheBid(), 1.95, 0.1);
}

TEST_F(TableTest, OnlineTheClockBidsAndThenPlaysForAnAbsentPlayer) {
    Start();
    EnterRoom(1);
    PlayUntil([&] { return IsShown("OnlinePrepareForm/BtnMatch"); });
    Tap("OnlinePrepareForm/BtnMatch");
    Until("GameBidForm");
    Wait(2.5);
    // The bid has 10 s and the text rounds up: after 2.5 s there are 7.5 left, shown as 8. At 9.8
    // s the form is still open, and at 10.2 s the clock has confirmed the proposed bid.
    EXPECT_EQ(TextOf("GameBidForm/TextCountdown"), "Confirming in 8 s");
    ExpectPresentable();
    Wait(7.3);
    EXPECT_TRUE(IsOpen("GameBidForm"));
    Wait(0.4);
    EXPECT_EQ(Game().TurnBids()[ChairID::Down], GameService::Instance().GetCurProphecyBid());
    // Missing the bid alone must not switch auto play on; missing a turn does, below.
    EXPECT_FALSE(Game().AutoDiscard());

    Until("GameShowDiscard");
    const int seconds = GameService::Instance().GetCurPutCardTimeByOnline();
    // Half a second before the end the text still says 1 and no card has gone. The next 0.7 s pass
    // the limit by 0.2.
    Wait(seconds - 0.5);
    EXPECT_EQ(TextOf("GameForm/Player1/NodePlayer/TextBg"), "Your turn: 1");
    EXPECT_EQ(CardsHeld(), kHandSize);
    Wait(0.7);
    EXPECT_TRUE(IsShown("GameForm/AutoTitleBg"));
    EXPECT_EQ(CardsHeld(), kHandSize - 1);
    Until("GameNextRound");
}

}  // namespace
}  // namespace KF::Main
