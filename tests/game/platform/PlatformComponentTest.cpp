/*
 * Drives the platform layer from both sides: requests go in through Platform(), native replies
 * arrive through Answer(), and what left the game is read back with TakeCalls() and TakeKeys().
 * Most expectations name the full recorded list, so a surplus call fails as surely as an absent
 * one. Restart() separates what is stored from what is held in memory.
 */
#include "engine/core/Social.h"
#include "framework/platform/records/KFAdData.h"
#include "tests/game/services/ServicesTest.h"

namespace KF::Main {
namespace {

using namespace std::chrono_literals;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

using GamePlatformTest = Testing::ServicesTest;

// The minute runs from the first show and outlasts a restart. A video of the other type is refused
// at 40 s as well; 40 + 19 = 59 s is still too early, and 61 s is enough.
TEST_F(GamePlatformTest, VideosNeitherOverlapNorFollowWithinAMinute) {
    int refusals = 0;
    const auto request = [&](AdsType type, const std::string& placeId) {
        Platform().ShowAd(
            type, placeId, [&](const KFAdData&) { ++refusals; }, 0, 0);
    };
    request(AdsType::AT_FullScreenVideo, "first");
    PassTime(40s);
    request(AdsType::AT_RewardVideo, "overlapping");
    EXPECT_THAT(TakeCalls("show"), ElementsAre("first"));

    Restart();
    PassTime(19s);
    request(AdsType::AT_FullScreenVideo, "early");
    PassTime(2s);
    request(AdsType::AT_FullScreenVideo, "second");
    EXPECT_THAT(TakeCalls("show"), ElementsAre("second"));
    EXPECT_EQ(refusals, 2);
}

TEST_F(GamePlatformTest, ASubscriptionReportedDuringThePreloadWaitsForThePlayerService) {
    Platform().GFInitFinish = false;
    // With the preload unfinished the report must be held without starting the player service. The
    // end time is the purchase time of 1000 ms plus 30 days, 2'592'000'000 ms.
    Answer("RecheckReturnData", R"({"mPayId":102,"mStatus":1,"mPayType":2,"mPurchaseTime":1000})");
    EXPECT_FALSE(PlayerService::HasStarted());
    EXPECT_TRUE(Player().CheckSub(102));
    EXPECT_EQ(Player().GetSubItem(102)->EndTime(), 2'592'001'000);
}

TEST_F(GamePlatformTest, RemoteConfigurationTakesEffectAfterThePreloadAndItsGroupIsSentOnce) {
    Platform().GFInitFinish = false;
    SetRemote("Game_ShowBanner_int", "2");
    Wait(2.5);
    EXPECT_THAT(TakeKeys(), IsEmpty());
    Platform().GFInitFinish = true;
    Wait(1);
    EXPECT_THAT(TakeKeys(), ElementsAre("RefreshAB", "Shop_UseItem 4", "Shop_Update"));

    SetRemote("test_Challenge", "3");
    EXPECT_EQ(Statistics().GetABGroup(), 3);
    // The list covers both remote changes, so moving the group to 3 adds no second event.
    EXPECT_THAT(TakeCalls("event"), ElementsAre(R"(Abtest {"kf_group":"Game_ShowBanner_int_2"})"));
}

TEST_F(GamePlatformTest, TheGoldBandIsSentWhenItChanges) {
    // Bands include their upper bound: 30000 repeats the band of 0 and sends nothing, 30001 opens
    // the next, and -1 falls in no band.
    for (const int64_t gold : {0, 30000, 30001, 5000000, 5000001, -1}) Platform().AnalyticsGold(gold);
    EXPECT_THAT(TakeCalls("property"), ElementsAre("UserCoins:0_30000", "UserCoins:30000_60000",
                                                   "UserCoins:4000000_5000000", "UserCoins:>=5000000", "NO KEY"));
}

TEST_F(GamePlatformTest, LevelsAreSentOnceAndAboveTwentyOnlyWhenEven) {
    // 22 twice gives one event and 21 none, while the property list holds four entries for the
    // four calls.
    for (const int level : {19, 21, 22, 22}) Platform().AnalyticsLevel(level);
    EXPECT_EQ(TakeCalls("property").size(), 4);
    EXPECT_THAT(TakeCalls("event"), ElementsAre(R"(User_level {"value":"19"})", R"(User_level {"value":"22"})"));
}

TEST_F(GamePlatformTest, TheVibrationSettingMeansOff) {
    Platform().Vibrate(100);
    // A true value silences vibration: 100 passes before it is set, 200 is dropped.
    Settings().SetBool("Setting.Vibrate", true);
    Platform().Vibrate(200);
    EXPECT_THAT(TakeCalls("vibrate"), ElementsAre("100"));
}

TEST_F(GamePlatformTest, ASignInThatCanNotStartIsAnErrorAndASuccessfulOneNamesThePlayer) {
    Engine::Host().device.platform = Engine::DevicePlatform::IPhone;
    int signIns = 0;
    // The throw has to be caught and logged without running the callback, since signIns is
    // expected to be 1 after both attempts.
    Engine::Social::SetAuthenticator([](const Engine::Social::SignedIn&) { throw std::runtime_error("no service"); });
    Platform().LocalUserAuthenticate([&] { ++signIns; });
    ExpectLogged("game center Authentication error");

    std::vector<std::string> lines;
    Engine::Log::Received().Connect(mOwner, [&](const Engine::LogEntry& entry) { lines.push_back(entry.message); });
    Platform().IsDebug = true;
    Engine::Social::SetAuthenticator([](const Engine::Social::SignedIn& onDone) {
        onDone(Engine::LocalUser{"Ann", "1", true});
    });
    Platform().LocalUserAuthenticate([&] { ++signIns; });
    EXPECT_EQ(signIns, 1);
    EXPECT_THAT(lines, Contains(HasSubstr("Username: Ann\nUser ID: 1\nIsUnderage: True")));
}

}  // namespace
}  // namespace KF::Main
