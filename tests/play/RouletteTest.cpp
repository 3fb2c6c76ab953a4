/*
 * Spins the prize wheel and checks that it pays the sector it stops on, how many spins a day
 * gives, and how ads and waiting lead to the next one. The first spin is free; after it either an
 * ad or fifteen minutes bring another, up to ten a day. The player's count of today's spins is the
 * thread through the tests: it moves when a spin is done, and the helpers use that to know that
 * the wheel has stopped. An ad's answer can also come late, after the form is closed or during
 * another spin, and must not be lost.
 */
#include <algorithm>

#include "framework/platform/records/KFShowBannerData.h"
#include "game/data/Tables.h"
#include "game/data/rows/KFAdInfo.h"
#include "game/data/rows/KFRouletteInfo.h"
#include "game/platform/PlatformComponent.h"
#include "game/services/AdService.h"
#include "game/services/player/PlayerService.h"
#include "game/shell/GameEntry.h"
#include "game/shell/UIFormId.h"
#include "tests/support/PlayTest.h"

namespace KF::Main {
namespace {

using namespace std::chrono_literals;

class RouletteTest : public Testing::PlayTest {
protected:
    // Each test begins with the wheel open and its free spin unused.
    void SetUp() override {
        Start();
        Tap("HomeForm/BtnRoulette");
    }

    /// The label that is nearest to the pointer on the screen.
    std::string PrizeUnderPointer() {
        const auto middle = [](const Json& node) {
            const auto [x, y, width, height] = node["rect"].get<std::array<float, 4>>();
            return Engine::Vec2(x + width / 2, y + height / 2);
        };
        const Engine::Vec2 pointer = middle(NodeAt("RouletteForm/Pointer"));
        // Kept in a variable because the search below returns an iterator into it.
        const Json nodes = Do("tree RouletteForm/Roulette")["nodes"];
        return (*std::ranges::min_element(
            nodes, {}, [&](const Json& node) { return glm::distance(middle(node), pointer); }))["text"];
    }

    /// Waits for the wheel, and checks that it pays what it shows.
    void CollectPrize() {
        const int64_t before = Gold();
        // The count moves when the spin is finished, so the loop runs as long as it keeps this
        // value.
        const int spins = Player()["mTodayPlayRoulette"];
        std::string shown;
        while (Player()["mTodayPlayRoulette"] == spins) {
            // These two checks also end the loop for a wheel that was never started: its button
            // could still be pressed or the ad's button would show, and the count would stay the
            // same forever. A failure leaves this method but not the calling test.
            ASSERT_FALSE(NodeAt("RouletteForm/SpinButton")["clickable"]) << "The wheel does not turn.";
            ASSERT_FALSE(IsShown("RouletteForm/AdButton")) << "The wheel does not turn.";
            // Overwritten every twentieth of a second; the last value read before the count moves
            // is where the wheel came to rest.
            shown = PrizeUnderPointer();
            Wait(0.05);
        }
        Wait(0.7);
        // The reward form has credited the gold by now, before it is closed. The gain is put into
        // the same short form as the labels, so the two can be compared as text.
        EXPECT_EQ(PlayerService::ToBigNumberString(Gold() - before), shown);
        Tap("RewardForm/CloseButton");
    }

    void SpinForFree() {
        Tap("RouletteForm/SpinButton");
        CollectPrize();
    }
};

TEST_F(RouletteTest, TenSpinsADayEachPayTheSectorUnderThePointer) {
    ExpectPresentable();
    SpinForFree();
    for (int left = 9; left > 0; --left) {
        EXPECT_EQ(TextOf("RouletteForm/AdButton/Hint"), std::to_string(left));
        // A wait of fifteen minutes, read within its first ten seconds. Each round expects it
        // again, so a spin paid by an ad starts the wait anew.
        EXPECT_THAT(TextOf("RouletteForm/CountDownText"), testing::StartsWith("14:5"));
        Tap("RouletteForm/AdButton");
        CollectPrize();
    }
    // After the tenth spin the form closes by itself.
    EXPECT_FALSE(IsOpen("RouletteForm"));

    // An hour later it is still the same day, so a restart alone must not give the spins back; a
    // day later the count begins again.
    StartLater(1h);
    EXPECT_EQ(Player()["mTodayPlayRoulette"], 10);
    StartLater(24h);
    Tap("HomeForm/BtnRoulette");
    SpinForFree();
    EXPECT_EQ(TextOf("RouletteForm/AdButton/Hint"), "9");
}

TEST_F(RouletteTest, ATurningWheelTicksAndCannotBeClosed) {
    Tap("RouletteForm/SpinButton");
    // Has no effect while the wheel turns: the helper below still finds the form and its prize.
    Tap("RouletteForm/CloseButton");
    CollectPrize();
    // Not every entry of the trace has an asset, so a missing one is read as an empty string.
    const auto ticks = std::ranges::count_if(
        TakeTrace(), [](const Json& entry) { return entry.value("asset", "").ends_with("/wheel_tick.ogg"); });
    EXPECT_GE(ticks, 3 * 16);
    Tap("RouletteForm/CloseButton");
    EXPECT_FALSE(IsOpen("RouletteForm"));
}

TEST_F(RouletteTest, AFailedAdGivesNoSpinAndTheWaitEndsInAFreeOne) {
    SpinForFree();
    ExpectPresentable();
    Do("ads skip");
    Tap("RouletteForm/AdButton");
    EXPECT_TRUE(IsOpen("MsgDialog"));
    // The free spin is used up and the wait still runs, so this tap must do nothing; the count
    // stays at 1.
    Tap("RouletteForm/SpinButton");
    Wait(6);
    EXPECT_EQ(Player()["mTodayPlayRoulette"], 1);

    // 900 seconds are the whole wait.
    Do("clock 900");
    Wait(0.1);
    EXPECT_TRUE(IsShown("RouletteForm/ClickHint"));
    SpinForFree();
}

TEST_F(RouletteTest, AnAdThatDoesNotAnswerLocksForTwoSecondsAndALateSuccessStillCounts) {
    SpinForFree();
    Do("ads silent");
    Tap("RouletteForm/AdButton");
    // Swallowed, as the ad is still unanswered and its two seconds have just begun.
    Tap("RouletteForm/CloseButton");
    Wait(2);
    ASSERT_TRUE(IsOpen("RouletteForm"));
    FinishAd(AdId::kRouletteSpin);
    CollectPrize();

    // This time the lock has run out and the form closes before the answer comes. The spin earned
    // is kept and offered as a free one on the next opening.
    Tap("RouletteForm/AdButton");
    Wait(2);
    Tap("RouletteForm/CloseButton");
    ASSERT_FALSE(IsOpen("RouletteForm"));
    FinishAd(AdId::kRouletteSpin);
    Tap("HomeForm/BtnRoulette");
    SpinForFree();

    // Here the wait ends while the ad is still out, and the answer arrives during the free spin.
    // Both count: the wheel finishes that spin and then has another to give.
    Tap("RouletteForm/AdButton");
    Do("clock 900");
    Wait(0.1);
    Tap("RouletteForm/SpinButton");
    FinishAd(AdId::kRouletteSpin);
    CollectPrize();
    SpinForFree();
}

TEST_F(RouletteTest, OpenedWithNoSpinLeftItClosesAndAsksForNoBanner) {
    // Counts the requests since the trace was last taken, for this one banner's place, wherever in
    // the entry it is written.
    const auto bannerRequests = [this] {
        const std::string place = RowOf<KFAdInfo>(AdService::NativeBannerId).PlaceId();
        return std::ranges::count_if(TakeTrace(), [&](const Json& entry) {
            return entry.value("method", "") == "ShowConfigAd" && entry.dump().find(place) != std::string::npos;
        });
    };
    // An ordinary opening does ask for the banner, which gives the zero below its meaning.
    ASSERT_GT(bannerRequests(), 0);
    Tap("RouletteForm/CloseButton");
    PlayerService::Instance().Data.SetTodayPlayRoulette(10);
    // Drops what closing the form has just caused, such as requests by the screen beneath.
    TakeTrace();
    Do("open RouletteForm");
    Wait(0.5);
    EXPECT_FALSE(IsOpen("RouletteForm"));
    EXPECT_EQ(bannerRequests(), 0);
    // The home screen's banner may be the one asked for, so no request goes out: the form must not be left on the
    // banners' stack either, or the screens after it hand their banner back to a form that is gone.
    const auto& stack = GameEntry::Platform->ShowBannerFormList;
    EXPECT_TRUE(std::ranges::none_of(
        stack, [](const auto& entry) { return entry->UIFormId == static_cast<int>(UIFormId::RouletteForm); }));
}

TEST_F(RouletteTest, AWheelWithoutWeightsDoesNotSpin) {
    for (const KFRouletteInfo* row : AllRows<KFRouletteInfo>()) {
        // Parses each row again in place, keeping its id and setting the last field to 0, so that
        // no sector can be drawn.
        const_cast<KFRouletteInfo*>(row)->ParseDataRow(fmt::format("\t{}\t\t500\t0", row->Id()), {});
    }
    Tap("RouletteForm/SpinButton");
    ExpectLogged("positive weight");
    // A turning wheel would refuse this, so closing shows that the failed spin left no lock
    // behind.
    Tap("RouletteForm/CloseButton");
    EXPECT_FALSE(IsOpen("RouletteForm"));
}

}  // namespace
}  // namespace KF::Main
