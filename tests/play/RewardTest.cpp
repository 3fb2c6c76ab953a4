/*
 * Opens the reward form with chosen entries and checks what it shows, when it credits the account,
 * and how the coins fly afterwards. Crediting and showing are apart in time: the account grows as
 * a page opens, while the home screen's figure follows once the coins have landed. The form calls
 * its callback after the last page is closed, which the tests use either to count collections or
 * to raise the level while coins are still in the air. Sounds are read from the trace, and reading
 * empties it.
 */
#include <algorithm>

#include "engine/render/renderers/ParticleSystem.h"
#include "engine/ui/canvas/Canvas.h"
#include "game/services/missions/MissionService.h"
#include "game/services/player/PlayerService.h"
#include "game/services/rewards/RewardData.h"
#include "game/shell/UiManager.h"
#include "tests/support/PlayTest.h"
#include "tools/drive/Inspector.h"

namespace KF::Main {
namespace {

class RewardTest : public Testing::PlayTest {
protected:
    void SetUp() override { Start(); }

    // Opens the form and waits until its entries can be read. Without an Id an entry is gold.
    void Reward(std::vector<RewardItemData> items, bool fromShop = false) {
        const auto reward = std::make_shared<RewardData>(RewardData{[this] { ++mCollected; }, items, fromShop});
        UiManager::Instance().OpenForm(UIFormId::RewardForm, reward);
        Until("RewardForm");
        // Has to end before a bonus starts counting up: the bonus test still expects the plain
        // "+500" right after this call.
        Wait(0.55);
    }

    // Takes the trace, so each call counts the coins since the last one. In a loop every round
    // therefore sees its own coins alone.
    long CoinSounds() {
        return std::ranges::count_if(TakeTrace(), [](const Json& entry) {
            return entry["kind"] == "sound" && entry["asset"].get<std::string>().ends_with("/coin.ogg");
        });
    }

    // How often a form's callback has run: once per reward, however many pages it has.
    int mCollected = 0;
};

TEST_F(RewardTest, GoldIsCreditedWhenShownAndCountedWhenItsCoinsHaveLanded) {
    // The two amounts lie on either side of a step: 10000 still flies 6 coins, and one more makes
    // it 8.
    for (const auto& [amount, coins] : {std::pair(10000, 6), std::pair(10001, 8)}) {
        const int64_t before = Gold();
        Reward({{.Id = RewardKind::kGold, .Num = amount}});
        EXPECT_EQ(TextOf("RewardForm/Item_2"), fmt::format("+{}", amount));
        // The form is still open here: the credit does not wait for it to be closed.
        EXPECT_EQ(Gold(), before + amount);
        ExpectPresentable();

        Do("tap RewardForm/CloseButton");
        Wait(0.5);
        // The coins are still flying, so the home screen shows the old figure although the account
        // already holds the new one.
        EXPECT_EQ(TextOf("HomeForm/GoldNode"), std::to_string(before));
        Wait(2.5);
        EXPECT_EQ(CoinSounds(), coins);
        EXPECT_EQ(TextOf("HomeForm/GoldNode"), std::to_string(before + amount));
        EXPECT_FALSE(IsOpen("AssetEffectForm"));
    }
    EXPECT_EQ(mCollected, 2);
}

TEST_F(RewardTest, CoinsThatFlyOverTheLevelUpScreenLeaveTheHeadInSight) {
    // The callback raises the level on collecting, so UpgradeForm opens while the coins of the
    // same reward are on their way.
    const auto reward = std::make_shared<RewardData>(RewardData{
        [] { PlayerService::Instance().AddExp(100, true, false); }, {{.Id = RewardKind::kGold, .Num = 200}}});
    UiManager::Instance().OpenForm(UIFormId::RewardForm, reward);
    Until("RewardForm");
    Wait(0.55);
    Do("tap RewardForm/CloseButton");
    Until("UpgradeForm");

    const auto rectOf = [](const Json& node) { return node["rect"].get<std::array<double, 4>>(); };
    const auto head = rectOf(NodeAt("UpgradeForm/ImgHead"));
    int coinsSeen = 0;
    // Long enough for the last of eight coins to land.
    for (int frame = 0; frame < 120; ++frame) {
        // The effect's form disappears after the last coin, and then the fallback to an empty
        // array makes the frame pass without a check.
        for (const Json& node : Try("tree AssetEffectForm").value("nodes", Json::array())) {
            if (!node["path"].get<std::string>().ends_with("Icon_Asset")) continue;
            ++coinsSeen;
            const auto coin = rectOf(node);
            // Rectangles are x, y, width, height. Two are apart if one ends before the other
            // begins on either axis, and touching edges count as apart: a coin from 0 to 40 beside
            // a head that starts at 40 passes.
            const bool isApart = coin[0] + coin[2] <= head[0] || head[0] + head[2] <= coin[0] ||
                                 coin[1] + coin[3] <= head[1] || head[1] + head[3] <= coin[1];
            EXPECT_TRUE(isApart) << node.dump();
        }
        Wait(1.0 / 60);
    }
    // Without this the test would also pass if no coin had ever been found.
    EXPECT_GT(coinsSeen, 0);
}

// The glints fly up past the ribbon, and must not hide its text.
TEST_F(RewardTest, ThePrizesGlintsFlyUnderTheTitle) {
    const auto expectUnderTitle = [](std::string_view form) {
        SCOPED_TRACE(form);
        // The title takes its order from the canvas above it and the glints carry their own; the
        // higher one is drawn later. Equal orders fail too, as they would not settle which is on
        // top.
        const Engine::Node& title = Drive::Inspector::Find(fmt::format("{}/Ribbon/Title", form));
        const Engine::Node& glints = Drive::Inspector::Find(fmt::format("{}/Spotlight/Glints", form));
        EXPECT_GT(title.GetComponentInParent<Engine::Canvas>()->EffectiveOrder(),
                  glints.GetComponent<Engine::ParticleSystem>()->SortingOrder());
    };
    const auto reward = std::make_shared<RewardData>(RewardData{
        [] { PlayerService::Instance().AddExp(100, true, false); }, {{.Id = RewardKind::kGold, .Num = 200}}});
    UiManager::Instance().OpenForm(UIFormId::RewardForm, reward);
    Until("RewardForm");
    expectUnderTitle("RewardForm");
    Wait(0.55);
    Do("tap RewardForm/CloseButton");
    Until("UpgradeForm");
    expectUnderTitle("UpgradeForm");
}

TEST_F(RewardTest, EachPageCreditsItsOwnEntriesAndAnEvenOneLeavesTheMiddleEmpty) {
    const int64_t before = Gold();
    // A page holds three entries and fills the middle first, then Item_1, then Item_3, so 20 lands
    // in Item_1. The two entries left for the second page go to the sides.
    Reward({{.Num = 1}, {.Num = 20}, {.Num = 300}, {.Num = 4000}, {.Id = RewardKind::kExp, .Num = 5}});
    EXPECT_EQ(TextOf("RewardForm/Item_1"), "+20");
    // 1 + 20 + 300: the 4000 on the next page is not credited before that page is shown.
    EXPECT_EQ(Gold(), before + 321);

    Tap("RewardForm/CloseButton");
    EXPECT_EQ(TextOf("RewardForm/Item_1"), "+4000");
    EXPECT_FALSE(IsShown("RewardForm/Item_2"));
    EXPECT_EQ(TextOf("RewardForm/Item_3"), "+5");
    // Closing a page that has another behind it turns the page and does not yet count as
    // collecting.
    EXPECT_EQ(mCollected, 0);

    Tap("RewardForm/CloseButton");
    EXPECT_EQ(mCollected, 1);
    EXPECT_EQ(Gold(), before + 4321);
    EXPECT_EQ(Player()["mExp"], 5);
}

TEST_F(RewardTest, AGrantedEntryIsShownButNotCreditedAgain) {
    const int64_t before = Gold();
    Reward({{.Num = 700, .IsGranted = true}}, true);
    EXPECT_EQ(TextOf("RewardForm/Item_2"), "+700");
    Tap("RewardForm/CloseButton");
    Wait(3);
    // The coins fly all the same; only the credit is left out, as the amount is already in the
    // account.
    EXPECT_GT(CoinSounds(), 0);
    EXPECT_EQ(Gold(), before);
}

TEST_F(RewardTest, ASkinShowsItsNameAndFliesNoCoins) {
    Reward({{.Id = 302, .Num = 1}}, true);
    // The name stands where other entries show their amount, so the Num of 1 does not appear.
    EXPECT_EQ(TextOf("RewardForm/Item_2"), "Ruby Sun");
    EXPECT_EQ(TextOf("RewardForm/CloseButton"), "Use it");
    ExpectPresentable();
    Tap("RewardForm/CloseButton");
    Wait(2);
    EXPECT_EQ(CoinSounds(), 0);
}

TEST_F(RewardTest, TheMissionsBonusIsCountedOnTopUnlessTheEntryHasNone) {
    constexpr int kFivePercentMoreGold = 209;
    constexpr int kFivePercentMoreExp = 203;
    for (const int mission : {kFivePercentMoreGold, kFivePercentMoreExp}) {
        // Marks the missions as collected directly, which is enough for their bonuses to apply.
        MissionService::Instance().Data.MissionOf(mission).State = MissionState::kCollected;
    }
    const int64_t before = Gold();
    // Five percent more makes 500 into 525 and 40 into 42, while the entry marked NotBonus stays
    // at 1000. The gold credited is 525 + 1000 = 1525.
    Reward({{.Num = 500}, {.Id = RewardKind::kExp, .Num = 40}, {.Num = 1000, .NotBonus = true}});
    EXPECT_EQ(TextOf("RewardForm/Item_2/Des"), "+500");
    EXPECT_EQ(TextOf("RewardForm/Item_2/Des/BonusDes"), "+5.00%");
    Wait(1);
    EXPECT_EQ(TextOf("RewardForm/Item_2/Des"), "+525");
    EXPECT_EQ(TextOf("RewardForm/Item_1/Des"), "+42");
    EXPECT_EQ(TextOf("RewardForm/Item_3/Des"), "+1000");
    EXPECT_EQ(Gold(), before + 1525);
    EXPECT_EQ(Player()["mExp"], 42);
}

}  // namespace
}  // namespace KF::Main
