/*
 * Checks how the statistics service counts events, limits them and keeps its daily records. Events
 * go out through the recording platform, so the tests read them back with TakeCalls while moving
 * the clock or restarting between calls. Parameters set beforehand belong to the next event alone,
 * even when that event is never sent.
 */
#include "game/services/StatId.h"
#include "tests/game/services/ServicesTest.h"

namespace KF::Main {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

using StatisticsServiceTest = Testing::ServicesTest;

TEST_F(StatisticsServiceTest, ALimitStopsOrMarksLaterEventsAcrossRestarts) {
    for (int i = 0; i < 2; ++i) Statistics().OnEvent(9000, "capped", 2, false);
    EXPECT_THAT(TakeCalls("event"), ElementsAre(R"(capped {"value":"1"})", R"(capped {"value":"2"})"));
    Restart();
    Statistics().SetParam("dropped", "1");
    // The stored count is already 2, so this call sends nothing and uses up the parameter. With
    // true as the last argument, the next call sends ">2" instead of a number.
    Statistics().OnEvent(9000, "capped", 2, false);
    Statistics().OnEvent(9000, "capped", 2, true);
    Statistics().OnEvent(StatId::kShopOpen);
    EXPECT_THAT(TakeCalls("event"), ElementsAre(R"(capped {"value":">2"})", "shop_open"));
    EXPECT_EQ(Statistics().GetNum(9000), 2);
    // An event sent without a limit is not counted.
    EXPECT_EQ(Statistics().GetNum(StatId::kShopOpen), 0);
}

TEST_F(StatisticsServiceTest, AnUnknownIdDropsItsParameters) {
    Platform().EnumNetWorkState = EnumNetWorkState::Wifi;
    Statistics().SetParam("dropped", "1");
    // No event has this id, so it is logged, and its parameter must not turn up in the next event.
    Statistics().OnEvent(9000);
    ExpectLogged("id:9000");
    Statistics().OnEvent(StatId::kHomeLocalClick);
    EXPECT_THAT(TakeCalls("event"), ElementsAre(R"(com {"kf_network":"Wifi"})"));
}

TEST_F(StatisticsServiceTest, EveryDayGetsOneDayEventEvenWhenMissed) {
    Statistics().OnGameEnd();
    Statistics().OnGameEnd();
    EXPECT_EQ(Statistics().GetGameEndTimes(), 2);
    EXPECT_THAT(TakeCalls("event"), ElementsAre(HasSubstr(R"("ab_date":"0")"), "level_end", "level_end"));
    // 37 hours take the test clock past two day changes, so one check has to report days 1 and 2.
    PassTime(37h);
    Statistics().CheckNewDay();
    EXPECT_THAT(TakeCalls("event"), ElementsAre(HasSubstr(R"("ab_date":"1")"), HasSubstr(R"("ab_date":"2")")));
    EXPECT_EQ(Statistics().GetGameEndTimes(), 0);

    Statistics().Data.NewPlayerTime = 1;
    Statistics().CheckNewDay();
    // With the player's first day moved far back, a single check sends 366 day events.
    EXPECT_EQ(TakeCalls("event").size(), 366U);
}

TEST_F(StatisticsServiceTest, TheRecordOfferComesWithTheDaysFirstGameAfterSix) {
    Statistics().CheckNewDay();
    Statistics().OnPlay();
    // Six starts are not enough; the seventh brings the offer, and SetCanOpenRecordBuy uses it up.
    for (int game = 0; game < 6; ++game) Statistics().OnEvent(StatId::kLocalGameStart);
    EXPECT_FALSE(Statistics().CanJumpRecordBuy());
    Statistics().OnEvent(StatId::kOnlineGameStart);
    EXPECT_TRUE(Statistics().CanJumpRecordBuy());
    Statistics().SetCanOpenRecordBuy();
    EXPECT_FALSE(Statistics().CanJumpRecordBuy());
}

TEST_F(StatisticsServiceTest, OlderRecordsListTheirEventsWithoutCounts) {
    // Written before the service is first used, so that it loads this record. Event 7 keeps its
    // count of 3, while 5 is listed without one and gets 1.
    Settings().SetString("StatisticsData", R"({"FirstTime":[5,7],"SumTimes":[{"Key":7,"Value":3}]})");
    Statistics().Save();
    EXPECT_THAT(Settings().GetString("StatisticsData"),
                HasSubstr(R"("FirstTime":[],"SumTimes":[{"Key":7,"Value":3},{"Key":5,"Value":1}],)"));
}

TEST_F(StatisticsServiceTest, TheNetworksReturnIsReportedOnce) {
    Statistics().CheckNet();
    // Two checks without a network must still lead to one report once it returns.
    Statistics().CheckNet();
    Wait(2);
    EXPECT_THAT(TakeCalls("event"), IsEmpty());
    Platform().EnumNetWorkState = EnumNetWorkState::Mobile;
    Wait(3);
    EXPECT_THAT(TakeCalls("event"), ElementsAre("network_recovered"));
}

}  // namespace
}  // namespace KF::Main
