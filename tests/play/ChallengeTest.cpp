/*
 * Plays the daily challenge from the home screen: one free game a day, then retries paid for with
 * an ad, and a countdown to the next free one. SetUp starts as a regular player, because the
 * challenge button is hidden on a first start. The tests steer the ads and the clock by drive
 * commands, and judge the outcome by the open forms, the procedure, the room and the number of
 * deals.
 */
#include "game/cardgame/GameService.h"
#include "game/services/AdId.h"
#include "game/services/player/PlayerService.h"
#include "tests/support/PlayTest.h"

namespace KF::Main {
namespace {

using namespace std::chrono_literals;
using testing::Contains;

class ChallengeTest : public Testing::PlayTest {
protected:
    void SetUp() override { StartAsRegular(); }

    void OpenWithTheFreeGameSpent() {
        // The state is set before the form opens, which spares playing a whole game to spend the
        // free one.
        PlayerService::Instance().Data.SetTodayChallengeState(TodayChallengeState::TodayChallengeStateWin);
        Tap("HomeForm/BtnChallenge");
    }

    bool IsFreeGameOffered() {
        const bool isFree = IsShown("DailyChallengeForm/StartBtn");
        // The free button excludes both the retry button and the countdown, so a form that shows a
        // mixture fails here, whatever the caller expects.
        EXPECT_NE(IsShown("DailyChallengeForm/RetryStartBtn"), isFree);
        EXPECT_NE(IsShown("DailyChallengeForm/TimeNode"), isFree);
        return isFree;
    }
};

TEST_F(ChallengeTest, TheFirstIsExplainedTheSecondCostsAnAdAndTheNextDayHasAFreeOneAgain) {
    Tap("HomeForm/BtnChallenge");
    EXPECT_TRUE(IsShown("DailyChallengeForm/Toggle3/On"));
    ExpectPresentable();
    Tap("DailyChallengeForm/StartBtn");
    Until("DailyChallengeHelpForm");
    // Twenty seconds pass with the help open, and the bid must still be 0: the game waits for the
    // reader.
    Wait(20);
    ExpectPresentable();
    EXPECT_EQ(State()["game"]["bids"][0], 0);
    Tap("DailyChallengeHelpForm/CloseBtn");
    // Until returns the name that came up, which tells the fixed bid of 8 from the ordinary bid
    // form.
    EXPECT_EQ(Until("Super8GameBid GameBidForm"), "Super8GameBid");
    WaitForTurn();
    EXPECT_EQ(State()["game"]["bids"][0], 8);
    PlayUntil("GameRoundFinalResultForm");
    const Json scores = State()["game"]["scores"];
    // A deal brings the player either the loss of the bid, -8, or at least the bid.
    for (int deal = 0; deal < 3; ++deal) EXPECT_THAT(scores[deal][0].get<float>(), testing::AnyOf(-8, testing::Ge(8)));
    // Toggle3 stands for three deals, so the fourth row stays at 0.
    EXPECT_EQ(scores[3][0], 0);
    Wait(1);
    Tap("RewardForm/CloseButton");

    StartLater(1h);
    Tap("HomeForm/BtnChallenge");
    EXPECT_FALSE(IsFreeGameOffered());
    ExpectPresentable();
    Tap("DailyChallengeForm/Toggle5");
    Tap("DailyChallengeForm/RetryStartBtn");
    // The help would win this race if it were shown again; it belongs to the first challenge.
    EXPECT_EQ(Until("Super8GameBid DailyChallengeHelpForm"), "Super8GameBid");
    EXPECT_EQ(PlayerService::Instance().GetRoundNumPerGame(true), 5);

    // The day begins near noon for these tests, so 1 + 12 hours lead past midnight.
    StartLater(12h);
    Tap("HomeForm/BtnChallenge");
    EXPECT_TRUE(IsFreeGameOffered());
    EXPECT_TRUE(IsShown("DailyChallengeForm/Toggle5/On"));
}

TEST_F(ChallengeTest, AnAdThatIsSkippedStartsNothingAndASilentOneHoldsTheFormForTwoSeconds) {
    OpenWithTheFreeGameSpent();
    Do("ads skip");
    Tap("DailyChallengeForm/RetryStartBtn");
    Until("MsgDialog");
    EXPECT_EQ(State()["procedure"], "ProcedureMain");

    Do("ads silent");
    // Empties the record, so that the count below covers just the taps that follow.
    TakeTrace();
    Tap("DailyChallengeForm/RetryStartBtn");
    Tap("DailyChallengeForm/RetryStartBtn");
    Tap("DailyChallengeForm/CloseBtn");
    // Two taps on the retry button may report one click, and the tap on the close button must not
    // get through yet.
    EXPECT_THAT(TakeAnalytics(), Contains(testing::StartsWith("challenge_adclick")).Times(1));
    Wait(1.1);
    Tap("DailyChallengeForm/CloseBtn");
    EXPECT_FALSE(IsOpen("DailyChallengeForm"));
}

TEST_F(ChallengeTest, ALateAnswerToTheRetryAdStartsTheChallengeFromHomeButNotInsideAnotherGame) {
    // The lock gives way after two seconds, and the player leaves the form with the ad still running.
    const auto retryAndLeave = [&](const char* toggle) {
        OpenWithTheFreeGameSpent();
        Tap(fmt::format("DailyChallengeForm/{}", toggle));
        Do("ads silent");
        Tap("DailyChallengeForm/RetryStartBtn");
        Wait(2.1);
        Tap("DailyChallengeForm/CloseBtn");
        ASSERT_FALSE(IsOpen("DailyChallengeForm"));
    };
    retryAndLeave("Toggle5");
    // The ad ends after its form has closed, and from home that still starts the challenge with
    // the five deals chosen.
    FinishAd(AdId::kChallengeRetry);
    Until("Super8GameBid DailyChallengeHelpForm");
    EXPECT_EQ(GameService::Instance().RoomId, GameService::DailyChallengeId);
    EXPECT_EQ(PlayerService::Instance().GetRoundNumPerGame(true), 5);

    Start();
    const int deals = PlayerService::Instance().GetRoundNumPerGame(false);
    // Picks the length that the ordinary game does not have. With equal lengths, a late answer
    // that overwrote the game under way would go unnoticed.
    retryAndLeave(deals == 5 ? "Toggle3" : "Toggle5");
    StartLocalGame();
    const int roomId = GameService::Instance().RoomId;
    ASSERT_NE(roomId, GameService::DailyChallengeId);
    TakeTrace();
    FinishAd(AdId::kChallengeRetry);
    Wait(1);
    EXPECT_THAT(TakeAnalytics(), testing::Not(Contains("challenge_start")));
    EXPECT_EQ(PlayerService::Instance().GetRoundNumPerGame(true), deals) << "the game under way keeps its length";
    EXPECT_EQ(GameService::Instance().RoomId, roomId);
    EXPECT_EQ(State()["procedure"], "ProcedureGame");
}

TEST_F(ChallengeTest, TheCountdownRunsToMidnightWhichFreesTheNextOpening) {
    OpenWithTheFreeGameSpent();
    // Leaves the last digit open, since a few seconds have passed since noon.
    EXPECT_THAT(TextOf("DailyChallengeForm/TimeText"), testing::StartsWith("11:59:5"));
    Tap("DailyChallengeForm/HelpBtn");
    Tap("DailyChallengeHelpForm/CloseBtn");
    // 43200 seconds are 12 hours, more than the countdown has left, so the text must stop at zero
    // and not run below it.
    Do("clock 43200");
    Wait(1.1);
    EXPECT_EQ(TextOf("DailyChallengeForm/TimeText"), "00:00:00");
    Tap("DailyChallengeForm/CloseBtn");
    Tap("HomeForm/BtnChallenge");
    EXPECT_TRUE(IsFreeGameOffered());
}

TEST_F(ChallengeTest, WithoutANetworkThereIsANoticeInstead) {
    Configure(R"({"network": "none"})");
    // SetUp has already started once with a network, so the new configuration needs another start.
    Start();
    Tap("HomeForm/BtnChallenge");
    EXPECT_FALSE(IsOpen("DailyChallengeForm"));
    ExpectPresentable();
    Tap("ConnectNetworkForm/OkBtn");
    EXPECT_FALSE(IsOpen("ConnectNetworkForm"));
}

}  // namespace
}  // namespace KF::Main
