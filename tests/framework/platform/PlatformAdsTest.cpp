/*
 * Checks the ad requests sent to the platform shell and the way its reports lead back to
 * callbacks, locks and banners. A recording shell keeps each call, and the tests play the shell's
 * part by sending reports in. Taking the calls also clears them, so each count covers only what
 * happened since the last one. The banner tests treat open forms as a stack whose top decides
 * which banner is on screen.
 */
#include <set>

#include "framework/platform/records/AdParam.h"
#include "framework/platform/records/KFShowBannerData.h"
#include "tests/framework/platform/PlatformFixture.h"

namespace KF {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Testing::Platform;
using enum AdsType;
using enum CallBackStatus;

class PlatformAdsTest : public Testing::PlatformFixture {
protected:
    void Show(AdsType type, const std::string& placeId) {
        // The status is noted as its number: 1 for a success, 2 for a refusal.
        Platform().ShowConfigAd({.mCpPlaceId = placeId, .mType = type}, [this](const KFAdData& data) {
            mAnswers.push_back(fmt::format("{} {}", data.mPlaceId, static_cast<int>(data.mStatus)));
        });
    }

    std::vector<std::string> mAnswers;
};

TEST_F(PlatformAdsTest, ARequestCarriesAllTenKeysAndAQueryLeavesOutThePlacing) {
    // The values go by position, and the last two are height and width, so 7 and 8 land there. The
    // query sends position and size as 0 but keeps the rest.
    const AdParamStruct request{"p", AT_RewardVideo, 1, 2, 3, 4, 5, 6, 7, 8};
    Platform().ShowConfigAd(request, {});
    Platform().CheckConfigAd(request);

    const auto calls = mShell->TakeCalls();
    EXPECT_EQ(calls.at(0).Text(0),
              R"({"mCpPlaceId":"p","mType":4,"mPosX":1,"mPosY":2,"mValue":3,"mHeight":7,"mWidth":8,)"
              R"("mGameCount":4,"mRoundCount":5,"mStage":6})");
    EXPECT_EQ(calls.at(1).Text(0),
              R"({"mCpPlaceId":"p","mType":4,"mPosX":0,"mPosY":0,"mValue":3,"mHeight":0,"mWidth":0,)"
              R"("mGameCount":4,"mRoundCount":5,"mStage":6})");
}

TEST_F(PlatformAdsTest, TheLockRefusesASecondFullScreenAdUntilTheFirstHasEnded) {
    Show(AT_Reward_IntVideo, "first");
    // Neither the click nor the closing ends the ad; the lock stays until the reward report
    // arrives.
    ReceiveAd("OnVideoAdReward", AT_Reward_IntVideo, "first", CALL_AD_CLICK);
    ReceiveAd("AdStatusListen", AT_Reward_IntVideo, "first", CALL_CLOSE);
    Show(AT_Interstitial, "second");
    Show(AT_Banner_Top, "banner");
    EXPECT_THAT(mAnswers, ElementsAre("second 2"));
    // The calls are "first" and "banner": a banner is not held back by the lock, while "second" is
    // answered without reaching the shell.
    EXPECT_EQ(mShell->TakeCalls().size(), 2U);

    ReceiveAd("OnVideoAdReward", AT_Reward_IntVideo, "first", CALL_SUCCESS);
    Show(AT_Interstitial, "third");
    EXPECT_THAT(mAnswers, ElementsAre("second 2", "first 1"));
    EXPECT_EQ(mShell->TakeCalls().size(), 1U);
}

TEST_F(PlatformAdsTest, ALockOfThirtySecondsIsForcedOpen) {
    Show(AT_RewardVideo, "lost");
    // At 29.999 seconds the lock still holds, and at 30 it gives way. The refused request in
    // between does not start the time again.
    mClock->Advance(std::chrono::milliseconds(29'999));
    Show(AT_RewardVideo, "early");
    mClock->Advance(std::chrono::milliseconds(1));
    Show(AT_RewardVideo, "due");
    EXPECT_THAT(mAnswers, ElementsAre("early 2"));
    EXPECT_EQ(mShell->TakeCalls().size(), 2U);
}

TEST_F(PlatformAdsTest, ARequestMadeInsideAnAnswerIsAnsweredInTurn) {
    Platform().ShowAd(
        AT_RewardVideo, "p", [this](const KFAdData&) { Show(AT_RewardVideo, "p"); }, 0, 0);
    // The first success runs the outer callback, which asks again for the same place. The skip
    // answers that second request with 14, and the last report finds nobody waiting.
    for (const auto status : {CALL_SUCCESS, CALL_SKIPPED, CALL_SUCCESS})
        ReceiveAd("OnVideoAdReward", AT_RewardVideo, "p", status);
    EXPECT_THAT(mAnswers, ElementsAre("p 14"));
}

class BannerStackTest : public Testing::PlatformFixture {
protected:
    void Populate() override {
        PlatformFixture::Populate();
        Platform().SetChangeBannerCpPlaceId("bottom", "native");
        // Looks up mReady at the time of each call, so a test can change which places are ready
        // between two steps.
        mShell->answer = [this](const auto& call) { return mReady.contains(PlaceOf(call)); };
    }

    static std::string PlaceOf(const Testing::RecordingShell::StaticCall& call) {
        return KFModelBase::Create<AdParam>(call.Text(0)).mCpPlaceId;
    }

    /// The shows and closes since the last time, as "+bottom-native".
    std::string TakeChanges() {
        std::string changes;
        for (const auto& call : mShell->TakeCalls()) {
            // Queries are left out, and whatever is not a show counts as a close.
            if (call.method != "CheckConfigAd") changes += (call.method == "ShowConfigAd" ? "+" : "-") + PlaceOf(call);
        }
        return changes;
    }

    void Open(int formId, AdsType type) {
        // A form that wants no banner still takes its place on the stack, and so hides the banner
        // of the form below.
        type == None ? Platform().NotShowBanner(formId) : Platform().ShowBottomBanner(formId, type, "", 0, 0, 0);
    }

    std::set<std::string> mReady;
};

TEST_F(BannerStackTest, TheBannerFollowsTheFormOnTop) {
    struct Case {
        AdsType lower, upper;
        std::set<std::string> readyAtOpening, readyAtClosing;
        /// As the lower form opens, the upper one opens, the upper one closes, the lower one closes.
        std::string changes;
    };
    const std::set<std::string> both{"bottom", "native"};
    // An empty part means no change. In the fourth case only native is ready, so it stands in for
    // bottom and stays for the second form; once both are ready, closing that form brings bottom
    // back. In the sixth case nothing is ready, and the type asked for is shown.
    const Case cases[] = {
        {AT_Banner_Bottom, AT_Banner_Bottom, both, both, "+bottom|||-bottom"},
        {AT_Banner_Bottom, AT_NativeBanner, both, both, "+bottom|-bottom+native|-native+bottom|-bottom"},
        {AT_Banner_Bottom, AT_NativeBanner, both, {"native"}, "+bottom|-bottom+native||-native"},
        {AT_Banner_Bottom, AT_Banner_Bottom, {"native"}, both, "+native||-native+bottom|-bottom"},
        {AT_NativeBanner, AT_NativeBanner, {"bottom"}, {"bottom"}, "+bottom|||-bottom"},
        {AT_NativeBanner, None, {}, {}, "+native|-native|+native|-native"},
        {None, AT_Banner_Bottom, both, both, "|+bottom|-bottom|"},
        {None, None, both, both, "|||"},
    };
    for (const Case& test : cases) {
        mReady = test.readyAtOpening;
        Open(1, test.lower);
        std::string changes = TakeChanges();
        Open(2, test.upper);
        changes += "|" + TakeChanges();
        mReady = test.readyAtClosing;
        for (const int formId : {2, 1}) {
            Platform().CloseBottomBanner(formId);
            changes += "|" + TakeChanges();
        }
        EXPECT_EQ(changes, test.changes) << "case " << &test - cases;
        // The next case needs an empty stack, as it uses the same form numbers.
        EXPECT_THAT(Platform().ShowBannerFormList, IsEmpty());
    }
}

TEST_F(BannerStackTest, OnlyTheTopFormMayPopAndALateBannerIsClosedUnderOneThatWantsNone) {
    // Closing a form when none is open must do nothing.
    Platform().CloseBottomBanner(1);
    Open(1, AT_NativeBanner);
    Open(2, None);
    TakeChanges();
    // Form 2 is on top, so closing form 1 must not remove either of them.
    Platform().CloseBottomBanner(1);
    EXPECT_EQ(Platform().ShowBannerFormList.size(), 2U);
    EXPECT_TRUE(Platform().DoShowNativeBanner);

    // The report arrives when the top form wants no banner, so the banner is closed at once. It
    // counts as showing until the shell reports the closing.
    ReceiveAd("AdStatusListen", AT_NativeBanner, "native", CALL_AD_SHOW);
    EXPECT_EQ(TakeChanges(), "-native");
    EXPECT_TRUE(Platform().NativeBannerIsShowed && !Platform().DoShowNativeBanner);
    ReceiveAd("AdStatusListen", AT_NativeBanner, "native", CALL_CLOSE);
    EXPECT_FALSE(Platform().NativeBannerIsShowed);
}

}  // namespace
}  // namespace KF
