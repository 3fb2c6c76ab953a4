/*
 * Checks which advertisements reach the native shell under a subscription, in an ad-free period
 * and with neither. TryEachKind() condenses one round of requests into a string, so a rule reads
 * as a short expected word; a letter absent in both cases means that the ad was dropped without
 * calling its callback. The other tests follow the ad-free clock and the path of one rewarded
 * video to its callback, analytics and mission progress.
 */
#include "framework/core/time/KFTimeUtils.h"
#include "framework/platform/records/KFAdData.h"
#include "game/cardgame/GameService.h"
#include "game/services/AdService.h"
#include "game/shell/UIFormId.h"
#include "tests/game/services/ServicesTest.h"

namespace KF::Main {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::StartsWith;

class AdServiceTest : public Testing::ServicesTest {
protected:
    /// Requests one ad of each kind, and tells by its initial which reached the shell (a capital) or was refused.
    std::string TryEachKind() {
        const std::pair<char, int> ads[] = {
            {'i', AdId::kQuitGame}, {'b', AdService::TopBannerId}, {'v', AdId::kFreeGold}, {'o', AdId::kSkinTry}};
        // Shared and captured by value, so a callback still held after this function returns
        // writes to a living string.
        const auto outcome = std::make_shared<std::string>();
        for (const auto& [initial, adId] : ads) {
            AdService::Instance().ShowAd(adId, [outcome, letter = initial](const KFAdData&) { *outcome += letter; });
            if (!TakeCalls("show").empty()) *outcome += static_cast<char>(std::toupper(initial));
            Answer("OnVideoAdReward", R"({"mType":4,"mStatus":2})");
        }
        // The banner request takes no callback, so a refused one simply leaves no F.
        AdService::Instance().ShowBanner(UIFormId::HomeForm, AdService::BottomBannerId);
        if (!TakeCalls("show").empty()) *outcome += 'F';
        AdService::Instance().CloseBanner(UIFormId::HomeForm);
        return *outcome;
    }
};

TEST_F(AdServiceTest, TheSubscriptionRefusesAllButRewardedAds) {
    EXPECT_EQ(TryEachKind(), "IBVOF");
    Answer("RecheckReturnData", R"({"mPayId":101,"mStatus":1,"mPayType":2})");
    EXPECT_EQ(TryEachKind(), "ibVO");
    EXPECT_FALSE(AdService::Instance().CheckAdGameBanner());
}

TEST_F(AdServiceTest, AnAdFreePeriodDropsAdsByItsModeUntilItEnds) {
    Player().AddNoADs(true);
    // Mode 2 drops only the first kind and mode 1 everything but the two rewarded ones; 0 and 3
    // drop nothing.
    for (const auto& [mode, outcome] : {std::pair("0", "IBVOF"), {"3", "IBVOF"}, {"2", "BVOF"}, {"1", "VO"}}) {
        SetRemote("ABtest_CloseAD", mode);
        EXPECT_EQ(TryEachKind(), outcome) << mode;
    }
    PassTime(301s);
    EXPECT_EQ(TryEachKind(), "IBVOF");
}

TEST_F(AdServiceTest, AnExtensionAddsToWhatIsLeftOfThePeriod) {
    SetRemote("CloseAD", R"({"CloseAD_time":600})");
    const auto period = Player().GetAddNoADs();
    const auto left = [&] { return period->EndTime() - KFTimeUtils::CurrentTimeMillis(); };
    Player().AddNoADs(true);
    EXPECT_EQ(left(), 600'000);
    EXPECT_EQ(period->TriggerValue(), 180'000);
    PassTime(500s);
    Player().AddNoADs(false);
    // 100 s are left of the 600 s, and the extension adds 300 s.
    EXPECT_NEAR(period->EffectiveTotalDuration(), 400'000, 1);
    PassTime(1h);
    // The period ended long ago, so the 300 s count from now and not from the old end.
    Player().AddNoADs(false);
    EXPECT_EQ(left(), 300'000);
}

TEST_F(AdServiceTest, OnePeriodADayIsFree) {
    EXPECT_FALSE(Player().IsGetFreeNoADs());
    Player().SetFreeNoADs();
    EXPECT_TRUE(Player().IsGetFreeNoADs());
    // 13 hours are less than a day but cross midnight, which is what renews the free period.
    PassTime(13h);
    EXPECT_FALSE(Player().IsGetFreeNoADs());
}

TEST_F(AdServiceTest, AWatchedVideoReachesItsCallerAnalyticsAndTheMissions) {
    std::vector<CallBackStatus> answers;
    const auto note = [&](const KFAdData& ad) { answers.push_back(ad.mStatus); };
    GameService::Instance().RoundCount = 4;
    AdService::Instance().ShowAd(9000, note);
    AdService::Instance().ShowAd(AdId::kFreeGold, note, 7);
    // The request for 9000 does not reach the shell. The text carries the 7 passed to ShowAd() and
    // the RoundCount set above.
    EXPECT_THAT(TakeCalls("show"), ElementsAre("r_301 game 7 round 4"));
    Answer("AdStatusListen", R"({"mType":2,"mStatus":8})");
    Answer("AdStatusListen", R"({"mType":4,"mStatus":8})");
    Answer("OnVideoAdReward", R"({"mType":4,"mStatus":9,"mPlaceId":"r_301"})");
    Answer("OnVideoAdReward", R"({"mType":4,"mStatus":1,"mPlaceId":"r_301"})");
    // Four answers come in, yet the caller hears of one success.
    EXPECT_THAT(answers, ElementsAre(CallBackStatus::CALL_FALIED, CallBackStatus::CALL_SUCCESS));
    EXPECT_THAT(TakeCalls("event"), ElementsAre("video_request", StartsWith("day_played"), "video_impression",
                                                "video_shown", "video_rewarded"));
    EXPECT_EQ(Missions().GetMissionProgress(11), 1);
}

}  // namespace
}  // namespace KF::Main
