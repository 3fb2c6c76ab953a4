/*
 * Exercises the fortune form, whose four slots give one free claim a day, then cool down and ask
 * for an ad. Claims add 100% to a total that a new day sets back to zero, and they close the form
 * for a celebration. The tests move the clock instead of waiting out the cooldowns, and read the
 * trace to see when the table gets its banner back.
 */
#include <algorithm>

#include "game/services/AdId.h"
#include "tests/support/PlayTest.h"

namespace KF::Main {
namespace {

using namespace std::chrono_literals;

class FortuneTest : public Testing::PlayTest {
protected:
    void SetUp() override { Start(); }

    void Open() {
        Do("open FortuneForm");
        Wait(0.6);
    }

    static std::string Button(int slot) { return fmt::format("FortuneForm/Item_{}/Button_Get", slot); }
    std::string Total() { return TextOf("FortuneForm/Text_TotalFortuneValue"); }

    // A claim that counts closes the form, so one that was refused stops here. The ASSERT leaves
    // this method but not the test that called it.
    void Claim(int slot) {
        Tap(Button(slot));
        Wait(0.3);
        ASSERT_FALSE(IsOpen("FortuneForm"));
    }

    long BannerHandBacks() {
        // Taking the trace empties it, so each call counts the events since the last one.
        return std::ranges::count_if(TakeTrace(),
                                     [](const Json& entry) { return entry.value("key", "") == "ReOpenTopBanner"; });
    }
};

TEST_F(FortuneTest, EachSlotIsFreeOnceThenCoolsDownAndThenCostsAnAd) {
    int total = 0;
    for (const auto& [slot, seconds] : {std::pair(1, 30), std::pair(2, 60), std::pair(3, 120), std::pair(4, 180)}) {
        SCOPED_TRACE(slot);
        // With failing ads, the first claim can succeed only if it is free.
        Do("ads fail");
        Open();
        EXPECT_TRUE(IsShown(Button(slot) + "/Get"));
        Claim(slot);
        // Stops four seconds before the cooldown ends. The steps up to the reading use part of
        // them, which leaves 00:02.
        Do(fmt::format("clock {}", seconds - 4));
        Open();
        EXPECT_EQ(TextOf(Button(slot) + "/CD"), "00:02");
        // A tap during the cooldown must not ask for an ad, whose failure would bring up the
        // dialog.
        Tap(Button(slot));
        EXPECT_FALSE(IsOpen("MsgDialog"));
        ExpectPresentable();

        Wait(3);
        EXPECT_TRUE(IsShown(Button(slot) + "/Free"));
        Tap(Button(slot));
        EXPECT_TRUE(IsOpen("MsgDialog"));
        EXPECT_EQ(Total(), fmt::format("{}%", total + 100));
        Do("ads watch");
        Claim(slot);
        Wait(7);
        // The sum is updated inside the check: the free claim and the watched ad add 200 per slot,
        // 800 after all four.
        EXPECT_EQ(Player()["mFortuneTotalValue"], total += 200);
    }

    StartLater(1h);
    Open();
    EXPECT_EQ(Total(), "800%");
    StartLater(24h);
    Open();
    EXPECT_EQ(Total(), "0%");
    EXPECT_TRUE(IsShown(Button(4) + "/Get"));
}

TEST_F(FortuneTest, TheTableGetsItsBannerBackOnceAfterTheCloseOrTheCelebration) {
    StartLocalGame();
    ConfirmBid();
    Tap("GameForm/Button_Fortune");
    Do("tap FortuneForm/Button_Close");
    // The second tap lands while the form is closing and must not hand the banner back again.
    Do("tap FortuneForm/Button_Close");
    Wait(1);
    EXPECT_EQ(BannerHandBacks(), 1);

    Tap("GameForm/Button_Fortune");
    Wait(0.3);
    Claim(2);
    EXPECT_TRUE(IsShown("FortuneEffectForm/Charm2"));
    EXPECT_FALSE(IsShown("FortuneEffectForm/Charm1"));
    Wait(2);
    EXPECT_TRUE(IsShown("FortuneEffectForm/Effect"));
    Wait(2);
    EXPECT_EQ(TextOf("FortuneEffectForm/Text_Value"), "100%");
    // While the celebration runs the banner has to wait, and it comes back once, when that form
    // has closed.
    EXPECT_EQ(BannerHandBacks(), 0);
    Wait(2.5);
    EXPECT_FALSE(IsOpen("FortuneEffectForm"));
    EXPECT_EQ(BannerHandBacks(), 1);
}

TEST_F(FortuneTest, ANewDayResetsTheOpenScreen) {
    Open();
    // Uses a slot and raises the total, so that there is something for the new day to reset.
    Claim(4);
    Open();
    EXPECT_EQ(TextOf("FortuneForm/Text_Title"), "Your luck for 2026.3.2");
    Do("clock 86400");
    Wait(0.1);
    EXPECT_EQ(TextOf("FortuneForm/Text_Title"), "Your luck for 2026.3.3");
    EXPECT_EQ(Total(), "0%");
    EXPECT_TRUE(IsShown(Button(4) + "/Get"));
}

TEST_F(FortuneTest, AnAdAnsweredAfterThePlayerHasLeftStillCountsAndIsCelebrated) {
    Open();
    Claim(1);
    // Skips the 30 seconds that the first slot cools down, so the next tap asks for an ad.
    Do("clock 30");
    Open();
    Do("ads silent");
    Tap(Button(1));
    Tap("FortuneForm/Button_Close");
    Wait(0.3);
    // The ad ends with the form already gone, and the claim still brings the total from 100 to
    // 200.
    FinishAd(AdId::kFortune);
    EXPECT_EQ(Player()["mFortuneTotalValue"], 200);
    EXPECT_TRUE(IsOpen("FortuneEffectForm"));
    EXPECT_TRUE(IsShown("FortuneEffectForm/Charm1"));
    Wait(7);
    EXPECT_FALSE(IsOpen("FortuneEffectForm"));
    EXPECT_TRUE(IsOpen("HomeForm"));
}

}  // namespace
}  // namespace KF::Main
