/*
 * Drives the running game and checks what the score sheets show, pay and lead to when a deal or a
 * whole game ends. A final sheet is reached in two ways: scores are forged over a waiting game, or
 * deals are played up to the last trick so that the real ending can be met halfway. The forged way
 * has a fixed order: sit down, end the game, collect the reward that lies over the sheet, then
 * press the sheet's buttons. Both ways go through the GameService and UiManager singletons, so a
 * form or result type left behind carries over into the next step.
 */
#include "game/cardgame/GameService.h"
#include "game/services/player/PlayerService.h"
#include "game/shell/UiManager.h"
#include "tests/support/PlayTest.h"

namespace KF::Main {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

class ResultsTest : public Testing::PlayTest {
protected:
    static GameService& Service() { return GameService::Instance(); }

    // The daily challenge is entered as a room too, by passing its id here.
    void SitDown(int room = 0) {
        Start();
        Tap("HomeForm/Toggle3");
        EnterRoom(room);
        Do("play GameShowDiscard");
    }

    /// Opens the final sheet over a game that waits for the human, as if it had ended with these scores.
    void EndWith(const ScoreSheet& scores) {
        // Writes through the returned reference into the service's own sheet, so the form opened
        // below reads the forged scores.
        const_cast<ScoreSheet&>(Service().RoundScore()) = scores;
        // Drops what was traced so far, so that the ads and analytics taken later belong to this
        // ending.
        TakeTrace();
        // A game that really ends leaves this type behind. Here nothing has ended, so it is set by
        // hand, and before the form opens.
        UiManager::Instance().ResultFormType = GameRoundResultFormType::GameEnd;
        UiManager::Instance().OpenForm(UIFormId::GameRoundFinalResultForm);
        Until("RewardForm");
        Wait(0.3);
    }

    // The reward's experience can raise the level, and then UpgradeForm comes up and has to go
    // before the final sheet can be used. Two games that pay 90 and 80 make 170, and 100 is enough
    // for level 1.
    void Collect() {
        Tap("RewardForm/CloseButton");
        if (IsOpen("UpgradeForm")) Tap("UpgradeForm/CloseButton");
    }

    /// From there the deal plays itself out.
    void PlayToLastTrick(int deal) {
        // Rounds count from 1 and turns from 0, so turn 12 is the last of 13 tricks.
        PlayUntil([&] { return Service().Round() == deal && Service().Turn() == 12; });
    }

    // Leaves the question unanswered. The deal plays on behind it, which the callers use to let a
    // sheet arrive while it is open.
    void AskToQuit() {
        Do("tap GameForm/BtnSetting");
        Until("GameSettingForm");
        Do("tap GameSettingForm/BtnHome");
        Until("ConfirmForm");
    }

    // Several seats can wear a crown at once, so this is a count and not a search for one leader.
    int Crowns() {
        return static_cast<int>(std::ranges::count_if(std::array{1, 2, 3, 4}, [&](int seat) {
            return IsShown(fmt::format("GameRoundResultForm/UIHead_{}/CrownImage", seat));
        }));
    }
};

TEST_F(ResultsTest, ThePlaceAndThePrizeFollowTheTotalsAsShown) {
    struct Case {
        ScoreSheet scores;
        const char* total;
        const char* title;
        const char* gold;
        const char* exp;
    };
    // Rows are deals and columns are seats, with the human in seat 0; deals left out count as
    // zeros. Equal totals favour the later seat: with 10, 3, 10, 1 seat 2 is first and the human
    // second. In the third case 1.1 + 2.2 ties with 3.3 as shown, so seats 1 and 2 are both ahead
    // and the place is third; the raw sums would make it second. 1.3 + 1.4 + 1.3 - 4 has to read
    // "0" whatever the float sum leaves. Totals of 0 and below still pay 200 and 50, and a tenth
    // of a point already adds one to each.
    const Case cases[] = {
        {{{{10, 3, 2, 1}}}, "10", "You win!", "800", "90"},
        {{{{10, 3, 10, 1}}}, "10", "Second place", "600", "80"},
        // The first sum is a hair above the second, and shows the same.
        {{{{1.1f, 3.3f, 5, 1}, {2.2f, 0, 0, 0}}}, "3.3", "Third place", "283", "57"},
        {{{{0.1f, 3, 2, 1}}}, "0.1", "Fourth place", "201", "51"},
        {{{{1.3f, -1, -2, -3}, {1.4f, 0, 0, 0}, {1.3f, 0, 0, 0}, {-4, 0, 0, 0}}}, "0", "You win!", "200", "50"},
        {{{{-4, -5, -5, -5}}}, "-4", "You win!", "200", "50"},
    };
    SitDown();
    for (const Case& game : cases) {
        SCOPED_TRACE(game.total);
        EndWith(game.scores);
        EXPECT_EQ(TextOf("GameRoundFinalResultForm/NodeBottom/Text_1"), game.total);
        EXPECT_EQ(TextOf("GameRoundFinalResultForm/Title"), game.title);
        EXPECT_EQ(TextOf("GameRoundFinalResultForm/RewardNode/GoldNode"), game.gold);
        EXPECT_EQ(TextOf("GameRoundFinalResultForm/RewardNode/ExpNode"), game.exp);
        Collect();
        // Closed directly and not by a button, so the table stays and the next case can end the
        // same game again.
        UiManager::Instance().CloseForm(UIFormId::GameRoundFinalResultForm);
    }
}

TEST_F(ResultsTest, OnlyTheFirstWinAsksForARatingAndThenInsteadOfTheAd) {
    Start();
    // A lost game, the first win and a second win, in this order: the last row passes only because
    // the row before it has used up the one request.
    for (const auto& [score, isAsked] : {std::pair(-1.0f, false), {9.0f, true}, {9.0f, false}}) {
        EnterRoom(0);
        Do("play GameShowDiscard");
        EndWith({{{score, 1, 1, 1}}});
        Collect();
        Tap("GameRoundFinalResultForm/HomeButton");
        EXPECT_EQ(IsOpen("RateForm"), isAsked);
        // The two exclude each other: leaving for home brings either the rating question or an ad.
        EXPECT_EQ(TakeShownAds().empty(), isAsked);
        if (isAsked) Tap("RateForm/CloseButton");
    }
}

TEST_F(ResultsTest, TheChallengePaysAnyPlaceAsTheFirstButOnlyAWinEndsTheDay) {
    SitDown(GameService::DailyChallengeId);
    // Set beforehand to a state that is neither won nor fresh, so that the check after the lost
    // game shows that losing left it alone.
    PlayerService::Instance().Data.SetTodayChallengeState(TodayChallengeState::TodayChallengeStateNotFree);
    EndWith({{{1, 2, 3, 4}}});
    // One point is the lowest of the four totals, yet the settlement event is the one that ends in
    // 1, next to the event for a lost challenge.
    EXPECT_THAT(TakeAnalytics(), testing::IsSupersetOf({"8Bid_Settlement_1", "challenge_lost"}));
    EXPECT_EQ(Player()["mTodayChallengeState"], TodayChallengeState::TodayChallengeStateNotFree);
    Collect();
    EXPECT_FALSE(IsShown("GameRoundFinalResultForm/NewGameButton"));

    Tap("GameRoundFinalResultForm/RetryChallengeButton");
    Do("play GameShowDiscard");
    // 8 beats 2, 3 and 4, so this second ending is a win and moves the state.
    EndWith({{{8, 2, 3, 4}}});
    EXPECT_EQ(Player()["mTodayChallengeState"], TodayChallengeState::TodayChallengeStateWin);
}

TEST_F(ResultsTest, TheRetryNeedsItsAdAndHoldsTheButtonsWhileItWaits) {
    SitDown(GameService::DailyChallengeId);
    EndWith({{{1, 2, 3, 4}}});
    Collect();
    Do("ads skip");
    Tap("GameRoundFinalResultForm/RetryChallengeButton");
    Until("MsgDialog");
    // Outlasts the hold that the first tap put on the buttons, so that the taps below start
    // afresh.
    Wait(3);

    // Now the ad neither succeeds nor fails, and only the passing of time can release the buttons.
    Do("ads silent");
    TakeTrace();
    for (const char* button : {"RetryChallengeButton", "RetryChallengeButton", "HomeButton"}) {
        Tap(fmt::format("GameRoundFinalResultForm/{}", button));
    }
    // Exactly one ad: the second tap on the retry was swallowed. The tap on HomeButton was too, or
    // the one below would find no sheet to leave.
    EXPECT_THAT(TakeShownAds(), ElementsAre("r_306"));
    // The three taps have already used up part of the hold; this covers the rest.
    Wait(1.2);
    Tap("GameRoundFinalResultForm/HomeButton");
    EXPECT_TRUE(IsOpen("HomeForm"));
}

TEST_F(ResultsTest, ASheetOpenedByHandFollowsTheGameToItsEnd) {
    SitDown();
    PlayToLastTrick(1);
    Tap("GameForm/BtnResult");
    // The sheet is opened before the deal is scored, so there are no crowns yet and the running
    // deal reads "-".
    EXPECT_EQ(Crowns(), 0);
    EXPECT_EQ(TextOf("GameRoundResultForm/Item_1/NodeText/Text_2"), "-");
    EXPECT_FALSE(IsShown("GameRoundResultForm/Item_4"));
    TakeTrace();
    // The sheet stays open across this event and has to fill itself in; nothing reopens it.
    Until("GameRefreshResult");
    EXPECT_EQ(Crowns(), 3);
    EXPECT_NE(TextOf("GameRoundResultForm/Item_1/NodeText/Text_2"), "-");
    // The second deal has no score yet, so only the first row may have changed.
    EXPECT_EQ(TextOf("GameRoundResultForm/Item_2/NodeText/Text_2"), "-");
    EXPECT_THAT(TakeAnalytics(), Contains(StartsWith("local_deal_end_1 {\"explosion\"")));
    ExpectPresentable();

    PlayToLastTrick(3);
    Tap("GameForm/BtnResult");
    Until("RewardForm");
    // The list is exact: the sheet opened by hand is gone, and the final one has taken its place
    // under the reward.
    EXPECT_THAT(State()["forms"], ElementsAre("GuideForm", "GameForm", "GameRoundFinalResultForm", "RewardForm"));
    EXPECT_EQ(UiManager::Instance().ResultFormType, GameRoundResultFormType::GameEnd);
}

TEST_F(ResultsTest, ASheetClosedAsTheGameEndsStillLeadsToTheFinalOne) {
    SitDown();
    PlayToLastTrick(3);
    Tap("GameForm/BtnResult");
    // Steps by hundredths of a second to stop right after the game has ended, while the sheet
    // opened by hand is still there to be closed. A longer step could overshoot that gap. The
    // bound of 1000 steps, about ten seconds, turns a game that does not end into a failure.
    for (int frame = 0; Service().GetGameState() != GameState::GS_End; ++frame) {
        ASSERT_LT(frame, 1000);
        Wait(0.01);
    }
    UiManager::Instance().CloseForm(UIFormId::GameRoundResultForm);
    Until("RewardForm");
    EXPECT_THAT(State()["forms"], ElementsAre("GuideForm", "GameForm", "GameRoundFinalResultForm", "RewardForm"));
    EXPECT_EQ(UiManager::Instance().ResultFormType, GameRoundResultFormType::GameEnd);
}

TEST_F(ResultsTest, TheFinalSheetDismissesAnOpenQuestion) {
    SitDown();
    PlayToLastTrick(3);
    AskToQuit();
    Until("RewardForm");
    // Neither GameSettingForm nor ConfirmForm is left, although nobody answered the question.
    EXPECT_THAT(State()["forms"], ElementsAre("GuideForm", "GameForm", "GameRoundFinalResultForm", "RewardForm"));
}

TEST_F(ResultsTest, TheBidWaitsForTheSheetsAdButAGameThatIsLeftOwesNone) {
    Configure(R"({"shell": {"ads": "all"}})");
    SitDown();
    PlayUntil("GameRoundResultForm");
    TakeTrace();
    // Shows that the bid is held back by the open sheet and not by a timer that would run out.
    Wait(15);
    EXPECT_FALSE(IsOpen("GameBidForm"));
    Tap("GameRoundResultForm/CloseButton");
    EXPECT_THAT(TakeShownAds(), Contains("i_109"));

    PlayToLastTrick(2);
    AskToQuit();
    // Unlike the final sheet, the sheet between two deals leaves the open question standing, so it
    // can still be answered below.
    Until("GameRoundResultForm");
    TakeTrace();
    Tap("ConfirmForm/BtnOkay");
    // Exactly the ad for leaving: the sheet that came up meanwhile would have brought i_109 when
    // closed, and that one is dropped.
    EXPECT_THAT(TakeShownAds(), ElementsAre("i_105"));
}

TEST_F(ResultsTest, AnAdFreePeriodOrItsOfferTakesTheAdsPlace) {
    Configure(R"({"shell": {"ads": "all", "remoteConfig": {"ABtest_CloseAD": "2"}}})");
    SitDown();
    // Closes a result sheet as if a deal had just ended and returns what came of it: "offer",
    // "ad", both joined, or an empty string for neither. The type is set anew on each call, which
    // spares playing a deal, and an offer is declined so that the next call starts from the table.
    const auto closeSheet = [&] {
        UiManager::Instance().ResultFormType = GameRoundResultFormType::RoundEndAndShowAd;
        Tap("GameForm/BtnResult");
        TakeTrace();
        Tap("GameRoundResultForm/CloseButton");
        const bool isOffered = IsOpen("NoADsTryFreeForm");
        const bool isAdShown = !TakeShownAds().empty();
        if (isOffered) Tap("NoADsTryFreeForm/CloseBtn");
        return std::string(isOffered ? "offer" : "") + (isAdShown ? "ad" : "");
    };
    EXPECT_EQ(closeSheet(), "offer");
    EXPECT_EQ(closeSheet(), "ad") << "while the declined offer cools down";

    PlayerService::Instance().AddNoADs(true);
    EXPECT_EQ(closeSheet(), "");
    // Moves the clock to about 20 seconds before the period ends. The offer comes back then, and
    // since the period still runs after it is declined, the next closing brings neither offer nor
    // ad.
    Do(fmt::format("clock {}", PlayerService::CLOSEAD_TIME - 20));
    EXPECT_EQ(closeSheet(), "offer") << "as the period runs out";
    EXPECT_EQ(closeSheet(), "") << "once more time was declined";
}

TEST_F(ResultsTest, ALevelUpSaysWhetherItOpensARoom) {
    Start();
    // The second step is worth 1140 and climbs four levels at once, from 1 to 5, which has to give
    // a single screen with both ends. It builds on the level reached by the first.
    for (const auto& [exp, from, to, opensRoom] :
         {std::tuple(100, "0", "1", false), {160 + 240 + 320 + 420, "1", "5", true}}) {
        PlayerService::Instance().AddExp(exp, true, false);
        Wait(0.5);
        EXPECT_EQ(TextOf("UpgradeForm/FromLevel"), from);
        EXPECT_EQ(TextOf("UpgradeForm/ToLevel"), to);
        EXPECT_EQ(IsShown("UpgradeForm/Unlock"), opensRoom);
        EXPECT_THAT(NodeAt("UpgradeForm/ImgHead")["sprite"].get<std::string>(),
                    testing::EndsWith("touxiang" + Player()["mIconId"].dump()));
        ExpectPresentable();
        Tap("UpgradeForm/CloseButton");
    }
}

}  // namespace
}  // namespace KF::Main
