/*
 * Checks what the home screen shows after a start and as time and gold change. Several tests write
 * to the player record directly and start again, which shows what was saved and how odd values are
 * read back. Others move the clock to reach midnight or the end of a countdown, and the last one
 * watches how often the picture changes while nothing happens.
 */
#include "engine/scene/Revision.h"
#include "framework/core/time/KFTimeUtils.h"
#include "game/services/player/PlayerService.h"
#include "game/shell/StartScene.h"
#include "tests/support/PlayTest.h"

namespace KF::Main {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

using HomeTest = Testing::PlayTest;

TEST_F(HomeTest, AFirstStartReachesHomeFromEitherFormOfTheTables) {
    for (const int loadType : {1, 0}) {
        // The doubled braces are literal ones for fmt; with 1 the text becomes {"KFConfig":
        // {"LoadType": 1}}.
        Configure(fmt::format(R"({{"KFConfig": {{"LoadType": {}}}}})", loadType));
        Start();
        EXPECT_THAT(State()["forms"], ElementsAre("GuideForm", "HomeForm"));
        EXPECT_FALSE(StartScene::IsLoading());
        EXPECT_EQ(TextOf("HomeForm/GoldNode"), "40000");
        EXPECT_FALSE(IsShown("HomeForm/BtnChallenge"));
        ExpectPresentable();
    }
}

TEST_F(HomeTest, TheRecordAndTheChoiceOfRoundsLast) {
    Start();
    Tap("HomeForm/Toggle3");
    const Json before = Player();
    Start();
    EXPECT_TRUE(IsShown("HomeForm/Toggle3/On"));
    EXPECT_FALSE(IsShown("HomeForm/Toggle5/On"));
    const Json stored = Json::parse(Do("setting UserData")["value"].get<std::string>());
    EXPECT_EQ(stored["mRoundNum"], 3);
    EXPECT_EQ(stored["mLastDailyRefresh"], before["mLastDailyRefresh"]);
    // The order of the stored keys is part of the check: the name comes first and the fortune
    // total last.
    EXPECT_EQ(stored.begin().key(), "mName");
    EXPECT_EQ(std::prev(stored.end()).key(), "mFortuneTotalValue");
}

TEST_F(HomeTest, TheDayTurnsOnceAtMidnightInUtcPlusEight) {
    // Five claims are the whole day's bonus, which hides the button until the next day.
    const auto spendTheBonus = [] { PlayerService::Instance().Data.SetTodayGetBonue(5); };
    Start();
    spendTheBonus();
    // The clock starts near noon in UTC+8, so this stops just before midnight and the two minutes
    // after it cross over.
    StartLater(11h + 59min);
    EXPECT_FALSE(IsShown("HomeForm/BtnBonus"));
    StartLater(2min);
    EXPECT_TRUE(IsShown("HomeForm/BtnBonus/Red"));
    spendTheBonus();
    // The bonus is spent again, so a second turn of the same day would bring the button back here.
    StartLater(1h);
    EXPECT_FALSE(IsShown("HomeForm/BtnBonus"));
}

TEST_F(HomeTest, StoredValuesOutsideTheTablesAndTheCalendarDoNotStopTheStart) {
    for (const auto& [storedLevel, level] : {std::pair(999, "50"), std::pair(-1, "0")}) {
        Start();
        UserData& player = PlayerService::Instance().Data;
        player.SetLevel(storedLevel);
        player.SetTodayGetBonue(-3);
        // The two ends of the range would overflow if the time left were worked out carelessly.
        player.SetFreeRouletteTime(storedLevel > 0 ? INT64_MAX : INT64_MIN);
        // This second start is the one that reads the bad values. A level of 999 is shown as 50,
        // -1 as 0, and a negative bonus count becomes 0.
        Start();
        ExpectLogged(fmt::format("The stored level {}", storedLevel));
        EXPECT_EQ(TextOf("HomeForm/ImgLv"), level);
        EXPECT_EQ(Player()["mTodayGetBonue"], 0);
        EXPECT_EQ(Gold(), 40000);
        Tap("HomeForm/BtnRoulette");
        EXPECT_TRUE(IsOpen("RouletteForm"));
    }
}

TEST_F(HomeTest, TheWheelCountsDownToItsFreeSpin) {
    Start();
    // The extra half second keeps the text at 01:30 although a tenth passes before it is read.
    PlayerService::Instance().Data.SetFreeRouletteTime(KFTimeUtils::CurrentTimeMillis() + 90'500);
    PlayerService::Instance().AddGold(0, false, true);
    Wait(0.1);
    EXPECT_EQ(TextOf("HomeForm/BtnRoulette/CountDown"), "01:30");
    EXPECT_FALSE(IsShown("HomeForm/BtnRoulette/Red"));
    // 91 seconds are more than the 90.5 that were set, so the countdown has run out.
    Do("clock 91");
    Wait(0.1);
    EXPECT_FALSE(IsShown("HomeForm/BtnRoulette/CountDown"));
}

TEST_F(HomeTest, AGainIsCountedUpAndALossShowsAtOnce) {
    Start();
    PlayerService::Instance().AddGold(600, false, true);
    Wait(0.3);
    // Halfway through the count about 300 of the 600 have been added; the margin of 20 allows for
    // the frame in which it is read.
    EXPECT_NEAR(std::stoi(TextOf("HomeForm/GoldNode")), 40300, 20);
    Wait(0.4);
    EXPECT_EQ(TextOf("HomeForm/GoldNode"), "40600");
    PlayerService::Instance().AddGold(-1000, false, true);
    // Far shorter than the count of a gain, so a loss that was counted down would still show a
    // higher number.
    Wait(0.02);
    EXPECT_EQ(TextOf("HomeForm/GoldNode"), "39600");
}

TEST_F(HomeTest, TheScreenIsStillBetweenTheSweepsOfThePlayTile) {
    Start();
    // Lets the movement of the opening screen die down before the counting starts.
    Wait(2);
    int busyTenths = 0;
    for (int tenth = 0; tenth < 70; ++tenth) {
        const uint64_t before = Engine::Revision::sPicture;
        Wait(0.1);
        // Adds 1 for a tenth in which the picture was redrawn at least once. About 11 of the 70
        // may be busy; an animation that runs all the time would push the number towards 70.
        busyTenths += Engine::Revision::sPicture != before;
    }
    EXPECT_NEAR(busyTenths, 11, 1);
}

}  // namespace
}  // namespace KF::Main
