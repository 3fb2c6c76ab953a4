/*
 * Plays through the mission screen to check what a mission pays, when it pays, and where its row
 * stands in the list. Progress is mostly set straight in the mission service, and the screen is
 * then read and tapped by node paths, with gold compared before and after a claim. Fresh starts in
 * between show what outlasts a session, and moving the clock shows what a new day resets. The
 * career helper and the daily button open the same form on different tabs.
 */
#include "game/services/missions/MissionService.h"
#include "game/services/player/PlayerService.h"
#include "tests/support/PlayTest.h"

namespace KF::Main {
namespace {

using namespace std::chrono_literals;

class MissionTest : public Testing::PlayTest {
protected:
    void SetUp() override { Start(); }

    // Sets the progress to this number and does not add to it, so a test can place a mission just
    // short of its target.
    static void Count(int recordType, int times) { MissionService::Instance().SetProgress(recordType, times); }

    /// A node of the list's row at that position.
    static std::string Row(int index, std::string_view node) { return fmt::format("MissionForm/{}/{}", index, node); }

    /// Not by its button: after a first game the guide covers the home screen.
    void OpenCareer() {
        Do("open MissionForm");
        Wait(0.3);
        Tap("MissionForm/Permanent/TagButton");
    }

    // Tapped right after a claim. The wait gives the reward form time to come up before its button
    // is used.
    void CollectReward() {
        Wait(1.5);
        Tap("RewardForm/CloseButton");
    }

    /// Whichever of its missions the day has drawn, this completes the one about minutes played, and no other.
    static void CompleteADailyMission() { Count(MissionRecordType::kMinutePlayed, 25); }
};

TEST_F(MissionTest, AMissionCompletedAtTheTableIsPaidOnce) {
    // One short of the target of 5, so that the game played below has to supply the last step
    // itself.
    Count(MissionRecordType::kGameEnd, 4);
    OpenCareer();
    EXPECT_EQ(TextOf(Row(0, "Des")), "Play 5 games");
    // The target's text carries the slash: "4" and "/5" join to "4/5".
    EXPECT_EQ(TextOf(Row(0, "ProgressBar/ProgressText")) + TextOf(Row(0, "ProgressBar/TargetText")), "4/5");
    EXPECT_FALSE(IsShown(Row(0, "Get")));
    Tap("MissionForm/BtnClose");
    Tap("HomeForm/Toggle3");
    StartLocalGame();
    PlayUntil("GameRoundFinalResultForm");
    Wait(2);

    // The claim is made after a new start, so the progress earned at the table must have outlived
    // the session.
    Start();
    OpenCareer();
    ASSERT_EQ(TextOf(Row(0, "Title")), "Newcomer");
    ExpectPresentable();
    const int64_t before = Gold();
    Tap(Row(0, "Get"));
    CollectReward();
    EXPECT_EQ(Gold(), before + 3000);
    EXPECT_EQ(TextOf("MissionForm/Exp/TagDes"), "+1%");

    // Another start shows that the claim lasts too: the row has given way to another mission, and
    // neither gold nor bonus is added twice.
    Start();
    OpenCareer();
    EXPECT_NE(TextOf(Row(0, "Title")), "Newcomer");
    EXPECT_EQ(TextOf("MissionForm/Exp/TagDes"), "+1%");
    EXPECT_EQ(Gold(), before + 3000);
}

TEST_F(MissionTest, ALastingBonusCountsUpAndIsInTheNextReward) {
    Count(MissionRecordType::kGameWon, 3);
    OpenCareer();
    ASSERT_EQ(TextOf(Row(0, "Title")), "Winner");
    EXPECT_EQ(TextOf("MissionForm/Gold/TagDes"), "+0%");
    Tap(Row(0, "Get"));
    // Read straight after the tap, while the number is still on its way from +0% to +1%, hence a
    // fraction such as +0.4%.
    EXPECT_THAT(TextOf("MissionForm/Gold/TagDes"), testing::MatchesRegex(R"(\+0\.[0-9]+%)"));
    CollectReward();
    EXPECT_EQ(TextOf("MissionForm/Gold/TagDes"), "+1%");
    EXPECT_FALSE(IsShown("MissionForm/Permanent/Red"));
    Tap("MissionForm/BtnClose");

    const int64_t before = Gold();
    Tap("HomeForm/BtnRoulette");
    Tap("RouletteForm/SpinButton");
    Until("RewardForm");
    const int prize = std::stoi(TextOf("RewardForm/Item_2"));
    CollectReward();
    // The one percent is a whole-number division: a prize of 550 brings 550 + 5 = 555.
    EXPECT_EQ(Gold(), before + prize + prize / 100);

    // The first roll of the dice takes 10000 and pays 20000.
    Tap("RouletteForm/CloseButton");
    const int64_t beforeRoll = Gold();
    Do("open Zedi7Form");
    Wait(0.3);
    Tap("Zedi7Form/GuideMaskUpBtn");
    Tap("Zedi7Form/GuideMaskUpBtn");
    Wait(5);
    // The bonus applies to what is paid out and not to the stake: 20000 + 1% = 20200, so the
    // player ends 10200 up.
    EXPECT_EQ(Gold(), beforeRoll - 10000 + 20200);
}

TEST_F(MissionTest, ADailyMissionComesFirstWhenCompleteAndLastWhenClaimed) {
    Tap("HomeForm/BtnMission");
    EXPECT_EQ(TextOf("MissionForm/TitleNode"), "Daily Missions");
    // Remembered by title, since completing and claiming move the mission from row 4 to row 0 and
    // back to row 4.
    const std::string title = TextOf(Row(4, "Title"));
    CompleteADailyMission();
    Wait(0.1);
    EXPECT_EQ(TextOf(Row(0, "Title")), title);
    EXPECT_EQ("/" + TextOf(Row(0, "ProgressBar/ProgressText")), TextOf(Row(0, "ProgressBar/TargetText")));

    Tap("MissionForm/BtnClose");
    Tap("HomeForm/BtnMission");
    EXPECT_TRUE(IsShown("MissionForm/Daily/Red"));
    EXPECT_FALSE(IsShown("MissionForm/Permanent/Red"));
    // Read before the tap, because the claim moves the mission away and row 0 then shows another
    // one's reward.
    const int64_t expected = Gold() + std::stoi(TextOf(Row(0, "RewardNode")));
    Tap(Row(0, "Get"));
    CollectReward();
    EXPECT_EQ(Gold(), expected);
    EXPECT_FALSE(IsShown("MissionForm/Daily/Red"));
    EXPECT_EQ(TextOf(Row(4, "Title")), title);
    EXPECT_TRUE(IsShown(Row(4, "Complete")));
    EXPECT_TRUE(IsShown(Row(4, "RewardNode/Reward/CollectMark")));
    ExpectPresentable();

    // A day later the claimed mark is gone and the row counts from 0 again.
    StartLater(24h);
    Tap("HomeForm/BtnMission");
    EXPECT_TRUE(IsShown(Row(4, "InProgress")));
    EXPECT_EQ(TextOf(Row(4, "ProgressBar/ProgressText")), "0");
}

TEST_F(MissionTest, AMissionThatTheNewDayHasRemovedPaysNothing) {
    CompleteADailyMission();
    Tap("HomeForm/BtnMission");
    // 86400 seconds are one day. The form stays open across the refresh, so its row still offers a
    // mission of the day before when it is tapped.
    Do("clock 86400");
    PlayerService::Instance().CheckRefreshDaily();
    const int64_t before = Gold();
    Tap(Row(0, "Get"));
    EXPECT_FALSE(IsOpen("RewardForm"));
    EXPECT_FALSE(IsShown(Row(0, "Get")));
    EXPECT_EQ(Gold(), before);
}

TEST_F(MissionTest, RecycledRowsShowTheirOwnMissionAndRewards) {
    OpenCareer();
    // Five drags of 400 units each bring the twentieth row into view. The check after each one
    // catches rows that are wrong only part of the way down.
    for (int drag = 0; drag < 5; ++drag) {
        for (const char* step : {"press 600 180", "move 600 220", "move 600 580", "release"}) Do(step);
        Wait(1);
        ExpectPresentable();
    }
    EXPECT_EQ(TextOf(Row(19, "Title")), "Film Buff");
    std::vector<std::string> rewards;
    const Json nodes = Do("tree " + Row(19, "RewardNode"))["nodes"];
    // Only nodes with a text are gathered, in tree order, so a leftover text from the row's
    // previous use would show up as an extra element.
    for (const Json& node : nodes) {
        if (node.contains("text")) rewards.push_back(node["text"]);
    }
    EXPECT_THAT(rewards, testing::ElementsAre("15000", "+2.00%"));

    Tap("MissionForm/Daily/TagButton");
    Tap("MissionForm/Permanent/TagButton");
    EXPECT_TRUE(IsShown(Row(19, "Title"))) << "a tab keeps its place";
    Tap("MissionForm/BtnClose");
    OpenCareer();
    EXPECT_TRUE(IsShown(Row(0, "Title"))) << "but not from one visit to the next";
}

}  // namespace
}  // namespace KF::Main
