/*
 * Exercises missions from counting progress through completion and claiming to the daily redraw.
 * SetProgress() feeds counters that several missions can share, a mission whose goal is reached
 * waits for GetMissionPrize(), and its bonus counts only after that claim. Where keys and events
 * are checked, they are drained before the step under test so that the lists hold just its
 * effects.
 */
#include <set>

#include "game/data/Tables.h"
#include "game/data/rows/KFMissionInfo.h"
#include "game/services/rewards/RewardData.h"
#include "tests/game/services/ServicesTest.h"

namespace KF::Main {
namespace {

using ::testing::ElementsAre;

constexpr int kPlayFiveGames = 201;
constexpr int kPlayFiftyGames = 202;

class MissionServiceTest : public Testing::ServicesTest {
protected:
    std::vector<int> Listed(int taskType) {
        std::vector<int> ids;
        Missions().GetMissionId(taskType, ids);
        return ids;
    }
};

TEST_F(MissionServiceTest, CountersAddUpOrKeepTheBest) {
    for (const int amount : {-4, 5, 3}) {
        Missions().SetProgress(MissionRecordType::kGameScore, amount);
        Missions().SetProgress(MissionRecordType::kRouletteSpin, amount);
    }
    // -4, 5 and 3 leave 5 where the best is kept and 4 where they are summed, so a negative amount
    // does lower a sum. The wait of 61 s then yields one played minute.
    Wait(61);
    EXPECT_EQ(Missions().GetMissionProgress(8), 5);
    EXPECT_EQ(Missions().GetMissionProgress(5), 4);
    EXPECT_EQ(Missions().GetMissionProgress(7), 1);
}

TEST_F(MissionServiceTest, AMissionCompletesOnceAndIsClaimedOnce) {
    Missions().SetProgress(MissionRecordType::kGameEnd, 4);
    EXPECT_FALSE(Missions().GetMissionPrize(kPlayFiveGames));
    TakeKeys();
    TakeCalls("event");
    Missions().SetProgress(MissionRecordType::kGameEnd, 1);
    // The sixth game goes past the goal of five and must announce nothing more.
    Missions().SetProgress(MissionRecordType::kGameEnd, 1);
    EXPECT_THAT(TakeKeys(), ElementsAre("Mission_Complete 201"));
    EXPECT_THAT(TakeCalls("event"), ElementsAre(R"(permanent_mission_complete {"task":"201","number":"0"})"));
    EXPECT_EQ(Missions().CheckCanGet() & 1, 1);
    EXPECT_EQ(Missions().GetBonus(RewardKind::kExpBonus), 0);

    EXPECT_TRUE(Missions().GetMissionPrize(kPlayFiveGames));
    EXPECT_FALSE(Missions().GetMissionPrize(kPlayFiveGames));
    EXPECT_THAT(TakeKeys(), ElementsAre("Mission_Get"));
    EXPECT_EQ(Missions().CheckCanGet() & 1, 0);
    EXPECT_EQ(Missions().GetBonus(RewardKind::kExpBonus), 100);
    EXPECT_EQ(Missions().GetBonus(RewardKind::kGoldBonus), 0);
}

TEST_F(MissionServiceTest, ABonusKindWithoutItsAmountCountsForNothing) {
    auto& row = const_cast<KFMissionInfo&>(RowOf<KFMissionInfo>(kPlayFiveGames));
    // Kinds and amounts pair by position: 0 with 3000, 11 with 100, and 10 with nothing. The row
    // is rewritten before any progress reaches it.
    row.ParseDataRow("\t201\tNewcomer\t0\t0\t1\t5\t0,11,10\t3000,100\tTitle\tDes", {});
    Missions().SetProgress(MissionRecordType::kGameEnd, 5);
    ASSERT_TRUE(Missions().GetMissionPrize(kPlayFiveGames));
    EXPECT_EQ(Missions().GetBonus(RewardKind::kExpBonus), 100);
    EXPECT_EQ(Missions().GetBonus(RewardKind::kGoldBonus), 0);
}

TEST_F(MissionServiceTest, TheListPutsClaimableMissionsFirstAndCollectedOnesLast) {
    Missions().SetProgress(MissionRecordType::kGameEnd, 50);
    // Fifty games complete both missions; claiming just one puts them at opposite ends of the
    // list.
    Missions().GetMissionPrize(kPlayFiveGames);
    const std::vector<int> ids = Listed(MissionTaskType::kPermanent);
    ASSERT_EQ(ids.size(), 20);
    EXPECT_EQ(ids.front(), kPlayFiftyGames);
    EXPECT_EQ(ids.back(), kPlayFiveGames);
}

TEST_F(MissionServiceTest, EachDayDrawsOneFreshMissionOfEveryGroup) {
    std::set<int> drawn;
    for (int day = 0; day < 40; ++day) {
        // Twenty minutes complete one of the daily missions, so each refresh has a finished
        // mission to replace.
        Missions().SetProgress(MissionRecordType::kMinutePlayed, 20);
        EXPECT_EQ(Missions().GetMissionStateCount(MissionTaskType::kDaily, MissionState::kComplete), 1);
        Missions().RefreshDailyMission();
        std::vector<int> groups;
        for (const int id : Listed(MissionTaskType::kDaily)) {
            EXPECT_EQ(Missions().GetMissionState(id), MissionState::kRunning);
            groups.push_back(RowOf<KFMissionInfo>(id).Group());
            drawn.insert(id);
        }
        EXPECT_THAT(groups, ElementsAre(1, 2, 3, 4, 5));
    }
    // Forty draws reach 14 different missions. The daily counter is back at 0, while the lasting
    // one holds 40 * 20 = 800 minutes.
    EXPECT_EQ(drawn.size(), 14);
    EXPECT_EQ(Missions().GetMissionProgress(107), 0);
    EXPECT_EQ(Missions().GetMissionProgress(7), 800);
}

}  // namespace
}  // namespace KF::Main
