/*
 * Checks what sets the daily challenge and the online room apart from a local game: a help sheet
 * with a fixed bid, and opponents that take their time and may drop out. Both tests put checks
 * into the condition given to RunUntil, which sees every frame, and compare the scores at the end.
 */
#include "game/Constant.h"
#include "game/forms/challenge/HelpFormData.h"
#include "game/services/player/PlayerService.h"
#include "tests/game/cardgame/CardGameTest.h"

namespace KF::Main {
namespace {

namespace Key = Constant::Notification;
using GameModesTest = Testing::CardGameTest;

TEST_F(GameModesTest, TheChallengeExplainsItselfOnceAndAlwaysBidsEight) {
    Service().OverrideRoundNumPerGame = 3;
    StartGame(kChallengeRoom);
    Wait(2);
    // The deal waits for the help sheet, however long it stays open.
    EXPECT_EQ(mViews->Count(Key::GTE_StartDealCards), 0);
    const auto help = std::any_cast<std::shared_ptr<HelpFormData>>(OpenedWith(UIFormId::DailyChallengeHelpForm));
    // The blank sheet has no button, so its callback is called by hand and the form closed
    // separately.
    help->CloseCallBack(true);
    Ui().CloseForm(UIFormId::DailyChallengeHelpForm);

    RunUntil([] {
        EXPECT_FALSE(Ui().IsOpenOrLoading(UIFormId::GameBidForm));
        // A sheet with an ad behind it holds the bid back until the player closes it.
        Ui().ResultFormType = GameRoundResultFormType::None;
        return Game().GetGameState() == GameState::GS_End;
    });
    ExpectSoundGame(3);
    for (const PerSeat<int>& bids : mViews->mBidsSeen) EXPECT_EQ(bids[ChairID::Down], 8);

    GoHome();
    EXPECT_EQ(Service().OverrideRoundNumPerGame, 0);
    StartGame(kChallengeRoom);
    Wait(0.4);
    // Three deals of the first game and one of this, which starts without the help sheet.
    EXPECT_EQ(mViews->Count(Key::GTE_StartDealCards), 4);
    EXPECT_FALSE(Ui().IsOpenOrLoading(UIFormId::DailyChallengeHelpForm));
}

TEST_F(GameModesTest, OnlineOpponentsThinkUntilTheyDropOut) {
    PlayerService::Instance().Data.SetRoundNum(5);
    StartGame(kOnlineRoom);
    EXPECT_THAT(Game().PlayerDataList()[1].mHead, ::testing::StartsWith("Common_RealPersonHead/"));

    std::set<int> offline;
    int turnsWhileOffline = 0;
    const auto checkThinkTime = [&] {
        // Takes the countdown out, so that each one is checked just once.
        const std::any countdown = std::exchange(mViews->mLastPayload[Key::GameDiscardCountdown], {});
        if (!countdown.has_value()) return;
        const auto [seat, seconds] = std::any_cast<ThinkTime>(countdown);
        const bool bidding = Game().GetGameState() == GameState::GS_Bid;
        EXPECT_NE(Game().Turn(), 12);
        // A seat already known to be offline hardly waits. The turn in which it drops out takes
        // four to six seconds, and only then does it join the set, so the order of these branches
        // matters.
        if (offline.contains(seat)) {
            EXPECT_EQ(seconds, bidding ? 0.1f : 0);
            ++turnsWhileOffline;
        } else if (std::ranges::count(Game().BotOfflineList(), seat) > 0) {
            EXPECT_NEAR(seconds, 5, 1);
            offline.insert(seat);
        } else {
            EXPECT_THAT(seconds, ::testing::AllOf(::testing::Ge(bidding ? 0.8f : 0.5f), ::testing::Le(2)));
        }
    };
    // Five games in six see a seat drop out.
    for (int game = 0; game < 8 && turnsWhileOffline == 0; ++game) {
        // Also clears the finished deals, so that the check below counts this game's five alone.
        if (game > 0) mViews->RestartGame();
        RunUntil([&] {
            checkThinkTime();
            EXPECT_NE(Ui().ResultFormType, GameRoundResultFormType::RoundEndAndShowAd);
            return Game().GetGameState() == GameState::GS_End;
        });
        ExpectSoundGame(5);
    }
    EXPECT_GT(turnsWhileOffline, 0);
    EXPECT_EQ(mViews->Count(Key::GameBotOffline), std::ssize(offline));

    Service().InitPlayerInfo();
    EXPECT_THAT(Game().BotOfflineList(), ::testing::IsEmpty());
}

}  // namespace
}  // namespace KF::Main
