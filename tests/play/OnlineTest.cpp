/*
 * Plays online games from the room carousel through the waiting room to the table, and follows the
 * player's gold on the way. The main rule tested is that the entry price is taken when a game
 * starts, not when a room is entered or players are found. Gold, level and used bonuses are set
 * directly in the live player data, to reach locked rooms and empty purses without playing for
 * them. The analytics trace shows whether a payment was made once or twice.
 */
#include "game/services/player/PlayerService.h"
#include "tests/support/PlayTest.h"

namespace KF::Main {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::MatchesRegex;

constexpr int64_t kFirstRoomPrice = 2000;

class OnlineTest : public Testing::PlayTest {
protected:
    void SetUp() override { Start(); }

    // A reference to the data the running game uses, so a test can change gold or level even while
    // a form is open.
    static UserData& Record() { return PlayerService::Instance().Data; }

    void EnterTheWaitingRoom() {
        Tap("HomeForm/BtnOnline");
        Tap("RoomForm/Enter");
    }

    void FindPlayers() {
        Do("tap OnlinePrepareForm/BtnMatch");
        Until("GP_MatchSuccess");
        Wait(0.3);
    }

    /// 0 is the card in the middle, and 1 its right neighbour.
    void TapCard(int place) {
        // Cards lie 376 apart around the middle of the screen. At a width of 1280, place 0 is
        // pressed at x = 640 and place 1 at 1016.
        Do(fmt::format("press {} 360", mOptions.width / 2 + place * 376));
        Do("release");
        Wait(0.6);
    }
};

TEST_F(OnlineTest, AGameFromTheCarouselToTheRewardIsPaidForOnceAndPlaysItselfWhenTimeRunsOut) {
    const int64_t gold = Gold();
    Tap("HomeForm/Toggle3");
    EnterTheWaitingRoom();
    // The made-up name ends in a number from 2000 to 9999.
    EXPECT_THAT(TextOf("OnlinePrepareForm/NodeConnect"), MatchesRegex("Player[2-9][0-9]{3}"));
    EXPECT_THAT(TextOf("OnlinePrepareForm/TextServiceInfo"), MatchesRegex(".*[2-5][0-9]{3}.* at .*1[0-4][0-9]{2}.*"));
    ExpectPresentable();
    FindPlayers();
    ExpectPresentable();
    // Finding players is still free. The price goes only once the game starts.
    EXPECT_EQ(Gold(), gold);
    const std::string opponent = TextOf("OnlinePrepareForm/UIHead_2");

    Tap("OnlinePrepareForm/BtnStart");
    Wait(4);
    EXPECT_EQ(Gold(), gold - kFirstRoomPrice);

    // Neither the bid nor a card of the first deal is ever tapped.
    WaitForTurn();
    EXPECT_EQ(TextOf("GameForm/Player3/NodePlayer/ImgScoreBg1"), opponent);
    // Six seconds without a tap must not cost a card. Only after that does the game begin to play
    // for the player.
    const size_t cards = State()["game"]["hands"][0].size();
    Wait(6);
    EXPECT_EQ(State()["game"]["hands"][0].size(), cards);
    Until("GameSetAutoDiscard");
    Wait(0.5);
    EXPECT_TRUE(IsShown("GameForm/AutoTitleBg"));
    Until("GameRoundResultForm");

    PlayUntil("GameRoundFinalResultForm");
    Wait(1);
    const int64_t reward = std::stoi(TextOf("GameRoundFinalResultForm/RewardNode/GoldNode"));
    EXPECT_GE(reward, 400);
    Tap("RewardForm/CloseButton");
    Wait(3);
    EXPECT_EQ(Gold(), gold - kFirstRoomPrice + reward);
    // Taking the analytics empties them, so the same check after the second game counts that
    // game's payment alone.
    EXPECT_THAT(TakeAnalytics(), Contains("entry_paid").Times(1));

    // Whether the player rises a level depends on how the game went, so this form may or may not
    // be in the way.
    if (IsOpen("UpgradeForm")) Tap("UpgradeForm/CloseButton");
    Tap("GameRoundFinalResultForm/NewGameButton");
    FindPlayers();
    WaitForTurn();
    // A new game brings another opponent and does not inherit the automatic play of the last one.
    EXPECT_NE(TextOf("GameForm/Player3/NodePlayer/ImgScoreBg1"), opponent);
    EXPECT_FALSE(IsShown("GameForm/AutoTitleBg"));
    EXPECT_THAT(TakeAnalytics(), Contains("entry_paid").Times(1));
}

TEST_F(OnlineTest, WithoutANetworkTheGameStillStartsAndByItself) {
    Configure(R"({"network": "none"})");
    Start();
    const int64_t gold = Gold();
    EnterTheWaitingRoom();
    EXPECT_FALSE(IsOpen("ConnectingForm"));
    FindPlayers();
    // With the 0.3 s in the helper this is 2.8 s after the match, and nothing is paid yet. Half a
    // second later the game has started without a tap on the start button.
    Wait(2.5);
    EXPECT_EQ(Gold(), gold);
    Wait(0.5);
    EXPECT_TRUE(IsOpen("GameForm"));
    EXPECT_EQ(Gold(), gold - kFirstRoomPrice);
}

TEST_F(OnlineTest, LeavingTheWaitingRoomCostsNothingWhetherByChoiceOrForLackOfGold) {
    const int64_t gold = Gold();
    EnterTheWaitingRoom();
    FindPlayers();
    Tap("OnlinePrepareForm/BtnBack");
    // Longer than the wait after which a game starts by itself, so a start left pending would show
    // here, both in the forms and in the gold.
    Wait(4);
    EXPECT_THAT(State()["forms"], ElementsAre("GuideForm", "HomeForm"));
    EXPECT_EQ(Gold(), gold);

    EnterTheWaitingRoom();
    FindPlayers();
    // One gold short, and only after the players were found: the price is checked again at the
    // start, which leads home and leaves the 1999 untouched.
    Record().SetGold(kFirstRoomPrice - 1);
    Tap("OnlinePrepareForm/BtnStart");
    EXPECT_EQ(State()["procedure"], "ProcedureMain");
    EXPECT_EQ(Gold(), kFirstRoomPrice - 1);
}

TEST_F(OnlineTest, ALockedRoomCannotBeEnteredUntilItsLevelIsReached) {
    Tap("HomeForm/BtnOnline");
    ExpectPresentable();
    TapCard(1);
    EXPECT_FALSE(IsShown("RoomForm/Enter"));
    // The locked card is now in the middle. Tapping it must not enter the room, and the reported
    // choice of "0" says that none was taken.
    TapCard(0);
    TakeTrace();
    Tap("RoomForm/CloseButton");
    EXPECT_THAT(TakeAnalytics(), ElementsAre("room_close", R"(room_choice {"select":"0"})"));

    Record().SetLevel(2);
    // No card is moved this time: the carousel opens on the highest room reached, so the middle
    // card is room 2.
    Tap("HomeForm/BtnOnline");
    TapCard(0);
    EXPECT_EQ(State()["game"]["room"], 2);
    EXPECT_EQ(Player()["mMaxRoomId"], 2);
    EXPECT_EQ(TextOf("OnlinePrepareForm/Price"), "5000");
}

TEST_F(OnlineTest, TooLittleGoldLeadsToTheBonusAndOnceThatIsSpentToTheWheel) {
    Record().SetGold(0);
    Tap("HomeForm/BtnOnline");
    Tap("RoomForm/Enter");
    EXPECT_TRUE(IsOpen("MsgDialog"));
    // Two names are given, and the result tells which form came. A wheel in place of the bonus
    // therefore fails at once.
    EXPECT_EQ(Until("BonusForm RouletteForm"), "BonusForm");
    Wait(0.3);
    Tap("BonusForm/CloseButton");

    // Marks all of the day's bonuses as used, which leaves the wheel as the next source of gold.
    Record().SetTodayGetBonue(PlayerService::kDailyBonusCount);
    Tap("RoomForm/Enter");
    EXPECT_EQ(Until("BonusForm RouletteForm"), "RouletteForm");
    Wait(0.3);
    Tap("RouletteForm/CloseButton");

    // The waiting room asks again, as a game may have used the gold up.
    Record().SetGold(kFirstRoomPrice);
    Tap("RoomForm/Enter");
    Record().SetGold(0);
    Tap("OnlinePrepareForm/BtnMatch");
    EXPECT_EQ(Until("GP_MatchSuccess RouletteForm"), "RouletteForm");
}

}  // namespace
}  // namespace KF::Main
