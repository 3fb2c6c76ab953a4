/*
 * Checks the daily bonus: five claims a day with rising steps, the ad that later claims cost, and
 * the two shops that draw on the same count. Claim taps a button and returns the change in gold,
 * which the tests compare with AmountOf for the step that is due. Steps count from 0 here, while
 * the items on the form count from 1.
 */
#include "game/services/player/PlayerService.h"
#include "tests/support/PlayTest.h"

namespace KF::Main {
namespace {

using namespace std::chrono_literals;

class BonusTest : public Testing::PlayTest {
protected:
    /// The gold that a tap on the button brings.
    int64_t Claim(std::string_view button = "BonusForm/GetButton") {
        const int64_t before = Gold();
        Tap(button);
        Wait(0.5);
        // A refused claim brings no reward to close, so the form is looked for first.
        if (IsOpen("RewardForm")) Tap("RewardForm/CloseButton");
        Wait(3);
        return Gold() - before;
    }

    static int AmountOf(int step) { return PlayerService::Instance().GetBonusGold(step); }
    // The tick is recognised by the node having a sprite at all: step 0 looks at Item1.
    bool IsTicked(int step) { return NodeAt(fmt::format("BonusForm/Item{}", step + 1)).contains("sprite"); }
};

TEST_F(BonusTest, FiveClaimsPayTheirStepsAndTheSixthWaitsForTomorrow) {
    Start();
    Tap("HomeForm/BtnBonus");
    for (int step = 0; step < 5; ++step) {
        EXPECT_FALSE(IsTicked(step));
        EXPECT_EQ(Claim(), AmountOf(step));
        EXPECT_TRUE(IsTicked(step));
        ExpectPresentable();
    }
    // The whole player record is kept, so a sixth tap that changed anything in it, not just the
    // gold, would show.
    const Json spent = Player();
    Tap("BonusForm/GetButton");
    EXPECT_EQ(TextOf("MsgDialog"), "Come back tomorrow");
    EXPECT_EQ(Player(), spent);

    StartLater(24h);
    Tap("HomeForm/BtnBonus");
    // The ad mark is up before the first claim of the new day, unlike for a new player: the free
    // claim does not come back with the date.
    EXPECT_TRUE(IsShown("BonusForm/IconNode"));
    EXPECT_EQ(Claim(), AmountOf(0));
}

TEST_F(BonusTest, OnlyTheFirstClaimIsPaidWithoutAWatchedAd) {
    Start();
    // With ads skipped from the start, a payment proves that no ad was needed for it.
    Do("ads skip");
    Tap("HomeForm/BtnBonus");
    EXPECT_FALSE(IsShown("BonusForm/IconNode"));
    EXPECT_EQ(Claim(), AmountOf(0));
    EXPECT_TRUE(IsShown("BonusForm/IconNode"));
    EXPECT_EQ(Claim(), 0);
    // The skipped ad did not use up a step, so the count stays at 1.
    EXPECT_EQ(Player()["mTodayGetBonue"], 1);
}

TEST_F(BonusTest, AClaimLooksFreeUntilItPlaysAVideoAndThenLikeEveryVideoButton) {
    const auto expectLook = [this](const std::string& button, const std::string& sprite, bool adMark) {
        SCOPED_TRACE(button);
        EXPECT_EQ(NodeAt(button)["sprite"], sprite);
        // The two forms name the ad icon differently, and the start of the path tells which name
        // applies.
        EXPECT_EQ(IsShown(button + (button.starts_with("Shop") ? "/Content/Icon" : "/Content/IconNode")), adMark);
        ExpectPresentable();
    };
    const auto openPlainShop = [this] {
        Do("open ShopForm");
        Wait(0.3);
        Tap("ShopForm/Tab2");
    };
    Start();
    openPlainShop();
    expectLook("ShopForm/0/BtnAd", "button_gold", false);
    Tap("ShopForm/BtnClose");
    Tap("HomeForm/BtnBonus");
    expectLook("BonusForm/GetButton", "button_green", false);
    Claim();
    expectLook("BonusForm/GetButton", "button_purple", true);
    Tap("BonusForm/CloseButton");
    openPlainShop();
    expectLook("ShopForm/0/BtnAd", "button_purple", true);
}

TEST_F(BonusTest, BothShopsDrawOnTheSameFiveClaims) {
    Start();
    Tap("HomeForm/BtnBonus");
    Claim();
    Tap("BonusForm/CloseButton");

    Do("open ShopForm");
    Wait(0.3);
    Tap("ShopForm/Tab2");
    // The bonus form took step 0, so the shop pays step 1 and then shows the amount of step 2.
    EXPECT_EQ(Claim("ShopForm/0/BtnAd"), AmountOf(1));
    EXPECT_EQ(TextOf("ShopForm/0/TextNum"), fmt::format("x{}", AmountOf(2)));
    Tap("ShopForm/BtnClose");

    Tap("HomeForm/BtnShop");
    Tap("BigShopForm/TabButton3");
    // Steps 2, 3 and 4 use up the five; the claim after them brings 0.
    for (int step = 2; step < 5; ++step) EXPECT_EQ(Claim("BigShopForm/0/BuyButton"), AmountOf(step));
    EXPECT_EQ(TextOf("BigShopForm/0/BuyButton"), "Come back tomorrow");
    EXPECT_EQ(Claim("BigShopForm/0/BuyButton"), 0);
    ExpectPresentable();
}

}  // namespace
}  // namespace KF::Main
