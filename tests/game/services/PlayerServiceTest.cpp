/*
 * Covers the player's stored state: gold, experience, daily values, opponents and dice history.
 * Changes go through Player(), which updates Data and reports by keys and forms, and Restart()
 * then shows what was stored. Mission bonuses and the challenge's override come from other
 * services and alter the results here. The fixture's clock starts at about noon in UTC+8, which
 * the test on the turn of the day builds on.
 */
#include <set>

#include "game/cardgame/GameService.h"
#include "game/data/Tables.h"
#include "game/data/rows/KFLevelInfo.h"
#include "tests/game/services/ServicesTest.h"

namespace KF::Main {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using PlayerServiceTest = Testing::ServicesTest;

TEST(BigNumbers, KeepFourDigitsAndRoundToOneDecimal) {
    // Numbers below 10000, negative ones included, stay as they are. 12350 shows the half rounding
    // up, 99999 that a .0 is dropped after rounding, and the two largest have no letter after the
    // scaled digits.
    const std::pair<int64_t, std::string_view> cases[] = {
        {-20000, "-20000"},   {9999, "9999"},          {10000, "10K"},     {12345, "12.3K"},
        {12350, "12.4K"},     {99999, "100K"},         {123456, "123.4K"}, {1234567, "1.2M"},
        {2500000000, "2.5B"}, {1000000000000000, "1"}, {INT64_MAX, "9.2"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(PlayerService::ToBigNumberString(number), text);
}

TEST_F(PlayerServiceTest, ANewPlayerStartsWithGoldAndTheFreeSkins) {
    const UserData& data = Player().Data;
    EXPECT_EQ(data.Gold(), 40000);
    EXPECT_EQ(data.UseCardId(), 301);
    EXPECT_EQ(data.UseBgId(), 401);
    EXPECT_TRUE(data.NewGamePlayer());
    EXPECT_TRUE(Settings().GetBool("Setting.Vibrate"));
    Restart();
    EXPECT_FALSE(Player().Data.NewGamePlayer());
}

TEST_F(PlayerServiceTest, GoldIsCheckedAndDebitedExactly) {
    EXPECT_TRUE(Player().CheckGold(40000, true));
    EXPECT_FALSE(Player().CheckGold(40001, false));
    EXPECT_THAT(TakeForms(), IsEmpty());
    EXPECT_FALSE(Player().CheckGold(40001, true));
    EXPECT_THAT(TakeForms(), ElementsAre("MsgDialog You need more gold."));

    // The checks above have taken nothing, so 40000 - 500 leaves 39500.
    Player().AddGold(-500, true, true);
    EXPECT_EQ(Player().Data.Gold(), 39500);
    EXPECT_THAT(TakeKeys(), ElementsAre("Player_RefreshGold"));
}

TEST_F(PlayerServiceTest, TheMissionBonusRoundsHalvesToEvenAndSparesDebits) {
    constexpr int kTwoPercentOnGold = 210;
    Missions().Data.MissionOf(kTwoPercentOnGold).State = MissionState::kCollected;
    // Two percent is rounded on the bonus and not on the total: 75 gives 1.5, rounded to 2, and
    // 125 gives 2.5, also rounded to 2.
    for (const auto& [amount, credited] : {std::pair(75, 77), {125, 127}, {-500, -500}}) {
        Player().Data.SetGold(0);
        Player().AddGold(amount, true, false);
        EXPECT_EQ(Player().Data.Gold(), credited);
    }
    // Gold stands at -500 after the last case; adding 500 without the bonus must end at exactly 0,
    // where a bonus would leave 10.
    Player().AddGold(500, false, false);
    Player().AddExp(50, false, true);
    EXPECT_EQ(Player().Data.Gold(), 0);
    EXPECT_EQ(Player().Data.Exp(), 50);
}

TEST_F(PlayerServiceTest, ExperienceCarriesOverSeveralLevelsAndEndsAtTheTop) {
    // Enough for levels 0 and 1 plus 30. Both rises happen in one call, with one key and one form.
    Player().AddExp(RowOf<KFLevelInfo>(0).Exp() + RowOf<KFLevelInfo>(1).Exp() + 30, true, false);
    EXPECT_EQ(Player().Data.Level(), 2);
    EXPECT_EQ(Player().Data.Exp(), 30);
    EXPECT_THAT(TakeKeys(), ElementsAre("Player_RefreshExp"));
    EXPECT_THAT(TakeForms(), ElementsAre("UpgradeForm 0"));

    // What is left over at the top level is discarded.
    Player().AddExp(100'000'000, false, false);
    Restart();
    EXPECT_EQ(Player().Data.Level(), 50);
    EXPECT_EQ(Player().Data.Exp(), 0);
}

TEST_F(PlayerServiceTest, TheChallengeOverridesThePlayersNumberOfDeals) {
    EXPECT_EQ(Player().GetRoundNumPerGame(true), 5);
    GameService::Instance().OverrideRoundNumPerGame = 3;
    EXPECT_EQ(Player().GetRoundNumPerGame(true), 3);
    EXPECT_EQ(Player().GetRoundNumPerGame(false), 5);
}

TEST_F(PlayerServiceTest, TheDayTurnsOnceAtMidnightInUtcPlusEight) {
    Player().Data.SetTodayGetBonue(3);
    Player().Data.SetTodayPlayRoulette(4);
    Player().Data.SetTodayChallengeState(TodayChallengeState::TodayChallengeStateWin);
    Player().SetFortuneItem(2, 100, 12345);
    Missions().SetProgress(MissionRecordType::kGameEnd, 1);
    // This is 23:59, so nothing is reset; two minutes later it is 00:01.
    PassTime(11h + 59min);
    Restart();
    EXPECT_EQ(Player().Data.TodayGetBonue(), 3);

    PassTime(2min);
    Restart();
    EXPECT_EQ(Player().Data.TodayGetBonue(), 0);
    EXPECT_EQ(Player().Data.TodayPlayRoulette(), 0);
    EXPECT_EQ(Player().Data.TodayChallengeState(), TodayChallengeState::TodayChallengeStateRefresh);
    EXPECT_EQ(Player().GetFortuneTotalValue(), 0);
    EXPECT_EQ(Player().GetFortuneItemArray().at(2)->EndTime(), 0);
    EXPECT_EQ(Missions().GetMissionProgress(101), 0);

    // A second check on the same day must not reset a value set since.
    Player().Data.SetTodayGetBonue(1);
    Player().CheckRefreshDaily();
    EXPECT_EQ(Player().Data.TodayGetBonue(), 1);
}

TEST_F(PlayerServiceTest, OpponentsRepeatOnlyWhenAPoolRunsOutOrTheDayTurns) {
    std::set<std::string> heads;
    std::set<std::string> names;
    for (int game = 0; game < 6; ++game) {
        for (const RealPersonsInfo& person : Player().GetCanUseRealPersons()) {
            heads.insert(person.Head);
            names.insert(person.Name);
        }
    }
    EXPECT_EQ(heads.size(), 18);
    EXPECT_EQ(names.size(), 18);

    // With 16 heads used, a game of three brings them to 19 and the next finds too few, so the
    // list starts again with 3. Names are counted apart: 18 + 3 + 3 = 24.
    Player().Data.EditUsedRealPersonHeads().resize(16);
    EXPECT_EQ(Player().GetCanUseRealPersons().size(), 3);
    Player().GetCanUseRealPersons();
    EXPECT_EQ(Player().Data.UsedRealPersonHeads().size(), 3);
    EXPECT_EQ(Player().Data.UsedRealPersonNames().size(), 24);
    PassTime(24h);
    Player().GetCanUseRealPersons();
    EXPECT_EQ(Player().Data.UsedRealPersonNames().size(), 3);
}

TEST_F(PlayerServiceTest, TheDiceHistoryKeepsTheLastSeven) {
    // The newest comes first, so 1 and 2 are the ones pushed out.
    for (int sum = 1; sum <= 9; ++sum) Player().AddZedi7Result(sum);
    Restart();
    EXPECT_THAT(Player().GetZedi7Results(), ElementsAre(9, 8, 7, 6, 5, 4, 3));
}

}  // namespace
}  // namespace KF::Main
