/*
 * Plays the dice form, in which a stake goes on a sum below 7, exactly 7 or above 7. Some tests
 * follow the guide, whose first roll is sure to win; others skip it with OpenAsRegular and a
 * chosen amount of gold. The stake leaves the balance when the roll begins and a win arrives
 * seconds later, so the tests depend on when they read the labels, the faces and the gold.
 * Interruptions in between must settle the roll exactly once.
 */
#include <algorithm>
#include <set>

#include "game/services/player/PlayerService.h"
#include "tests/support/PlayTest.h"

namespace KF::Main {
namespace {

class DiceTest : public Testing::PlayTest {
protected:
    void SetUp() override { Start(); }

    void Open() {
        Do("open Zedi7Form");
        Wait(0.3);
    }

    void OpenAsRegular(int64_t gold) {
        // The gold is set last, so the form opens with exactly this amount whatever the call
        // before it does to the balance.
        PlayerService::Instance().PlayFirstZedi7();
        PlayerService::Instance().Data.SetGold(gold);
        Open();
    }

    /// The first roll, which wins 20000 for its stake of 10000.
    void RollAsGuided() {
        Open();
        // The first tap picks the small option and the second rolls. From 40000 the stake leaves
        // 30000, and the win makes it 50000.
        Tap("Zedi7Form/GuideMaskUpBtn");
        Tap("Zedi7Form/GuideMaskUpBtn");
    }

    int Face(int die) {
        const std::string sprite = NodeAt(fmt::format("Zedi7Form/Roll{}/Side/Path/Upright/Die", die))["sprite"];
        // Guards the line below, which turns the last character into a number: "die_4" gives 4.
        EXPECT_THAT(sprite, testing::ContainsRegex("die_[1-6]$"));
        return sprite.back() - '0';
    }

    std::vector<int> History() { return Player()["mZedi7Resluts"]; }

    void ExpectFingerOn(std::string_view path) {
        const Json area = NodeAt(path)["rect"];
        // The finger and the tap area must both match the target in all four numbers of the
        // rectangle, to within half a unit.
        for (const char* marker : {"Zedi7Form/GuideFingerNode", "Zedi7Form/GuideMaskUpBtn"}) {
            const Json rect = NodeAt(marker)["rect"];
            for (int i = 0; i < 4; ++i) EXPECT_NEAR(rect[i].get<double>(), area[i].get<double>(), 0.5) << marker;
        }
    }
};

TEST_F(DiceTest, TheGuideLeadsToAFirstRollThatWinsOnSmall) {
    Open();
    ExpectFingerOn("Zedi7Form/Zedi7ItemNode1");
    EXPECT_FALSE(NodeAt("Zedi7Form/RollBtn")["clickable"]);
    ExpectPresentable();
    // A tap aimed at the third option must still choose the first while the guide is running.
    Tap("Zedi7Form/Zedi7ItemNode3/Btn");
    EXPECT_TRUE(IsShown("Zedi7Form/Zedi7ItemNode1/SelecIcon"));
    ExpectFingerOn("Zedi7Form/RollBtn");

    // Leaving halfway does not count as having played, so the guide begins again and RollAsGuided
    // needs both of its taps.
    Tap("Zedi7Form/CloseBtn");
    RollAsGuided();
    EXPECT_FALSE(IsShown("Zedi7Form/GuideBg"));
    EXPECT_EQ(TextOf("Zedi7Form/GoldText"), "30000");
    Wait(3);
    // With no face above 3 the sum is at most 6, which wins on small.
    EXPECT_LE(std::max(Face(1), Face(2)), 3);
    EXPECT_EQ(TextOf("Zedi7Form/WinCoinLabel"), "20000");
    // The win is announced by now but not yet paid.
    EXPECT_EQ(Gold(), 30000);
    ExpectPresentable();
    Wait(3);
    EXPECT_EQ(TextOf("Zedi7Form/GoldText"), "50000");

    Start();
    Open();
    EXPECT_FALSE(IsShown("Zedi7Form/GuideBg"));
    Tap("Zedi7Form/GuideBtn");
    ExpectFingerOn("Zedi7Form/Zedi7ItemNode1");
}

TEST_F(DiceTest, EveryRollPaysByTheFacesShown) {
    OpenAsRegular(1'000'000);
    // Raises the stake from 10000 to 20000, on which the amounts below rest.
    Tap("Zedi7Form/AButton");
    std::vector<int> sums;
    std::set<std::pair<int, bool>> outcomes;
    // Until each option has both won and lost.
    for (int roll = 0; outcomes.size() < 6 || sums.size() < 8; ++roll) {
        // The loop needs all six pairs of option and result and at least eight sums, one more than
        // the form has cells. The limit allows 30 rolls per option before the test gives up.
        ASSERT_LT(roll, 90);
        const int option = roll % 3 + 1;
        const int64_t before = Gold();
        Do(fmt::format("tap Zedi7Form/Zedi7ItemNode{}/Btn", option));
        Do("tap Zedi7Form/RollBtn");
        // The second tap comes while the dice roll and must not take another stake; the balance
        // below would show it.
        Do("tap Zedi7Form/RollBtn");
        Wait(3.2);
        const int sum = Face(1) + Face(2);
        // For example, 3 and 4 make 7 and pay option 2, while 2 and 4 pay option 1.
        const bool wins = option == (sum == 7 ? 2 : sum < 7 ? 1 : 3);
        EXPECT_EQ(TextOf(wins ? "Zedi7Form/WinLabel" : "Zedi7Form/LoseLabel"), std::to_string(sum));
        Wait(1.8);
        // These are net amounts: a 7 returns five times the stake, 100000 less the 20000 staked.
        EXPECT_EQ(Gold() - before, !wins ? -20000 : option == 2 ? 80000 : 20000) << sum << " on " << option;
        outcomes.emplace(option, wins);
        // Newest first, the order in which the cells show them.
        sums.insert(sums.begin(), sum);
    }
    for (int cell = 0; cell < 7; ++cell) {
        EXPECT_EQ(TextOf(fmt::format("Zedi7Form/Record{}", cell + 1)), std::to_string(sums[cell]));
    }
    Wait(2);
    EXPECT_EQ(TextOf("Zedi7Form/GoldText"), std::to_string(Gold()));
}

TEST_F(DiceTest, AnInterruptedRollIsSettledOnce) {
    const std::vector<std::function<void()>> interruptions{
        [this] {
            Tap("Zedi7Form/CloseBtn");
            Wait(2);
            EXPECT_EQ(TextOf("HomeForm/GoldNode"), "50000");
        },
        [this] { Start(); },
        [this] {
            Do("pause");
            // Read between pause and resume, so the win must be in storage before the game goes
            // on.
            EXPECT_EQ(Json::parse(Do("setting UserData")["value"].get<std::string>())["mGold"], 50000);
            Do("resume");
        },
    };
    for (const auto& interrupt : interruptions) {
        // While the dice tumble, and when the win has just been paid.
        for (const double seconds : {1.0, 3.6}) {
            Start();
            UserData& player = PlayerService::Instance().Data;
            // Undoes the previous round, so that every combination begins with the guided win and
            // an empty history.
            player.SetGold(40000);
            player.SetIsPlayZedi7(false);
            player.SetZedi7Resluts({});
            RollAsGuided();
            Wait(seconds);
            interrupt();
            Wait(5);
            // A lost win would leave 30000 and a second payment would make 70000.
            EXPECT_EQ(Gold(), 50000);
            EXPECT_EQ(History().size(), 1u);
        }
    }
}

TEST_F(DiceTest, AFormClosedDuringARollIsReadyWhenOpenedAgain) {
    RollAsGuided();
    Wait(1);
    Tap("Zedi7Form/CloseBtn");
    Open();
    EXPECT_FALSE(IsShown("Zedi7Form/Roll1"));
    EXPECT_EQ(TextOf("Zedi7Form/Record1"), std::to_string(History().at(0)));
    Tap("Zedi7Form/RollBtn");
    // Closing had settled the first roll at 50000, and the new stake of 10000 comes off that.
    EXPECT_EQ(Gold(), 40000);
    Wait(5);
    EXPECT_EQ(History().size(), 2u);
}

TEST_F(DiceTest, TheStakeStaysInItsListAndOneTooHighLeadsToFreeGold) {
    // One short of the highest stake, so a roll at 100000 must be refused.
    OpenAsRegular(99'999);
    Tap("Zedi7Form/DButton");
    EXPECT_EQ(TextOf("Zedi7Form/BindLabel"), "10000");
    // More taps than the list has room for; the stake has to stop at its top entry.
    for (int tap = 0; tap < 6; ++tap) Tap("Zedi7Form/AButton");
    EXPECT_EQ(TextOf("Zedi7Form/BindLabel"), "100000");
    EXPECT_EQ(TextOf("Zedi7Form/Zedi7ItemNode2/Btn/Pays"), "500000");
    Tap("Zedi7Form/RuleBtn");
    ExpectPresentable();
    Tap("Zedi7HelpForm/CloseBtn");

    Tap("Zedi7Form/RollBtn");
    EXPECT_TRUE(IsOpen("MsgDialog"));
    Wait(0.5);
    EXPECT_TRUE(IsOpen("BonusForm"));
    EXPECT_EQ(Gold(), 99'999);
}

TEST_F(DiceTest, ARollIsReportedWithTheGoldHeld) {
    OpenAsRegular(0);
    for (const auto& [gold, band] : {std::pair(55'000, "50000andbelow"), std::pair(100'000, "50000~100000"),
                                     std::pair(105'000, "100000-200000"), std::pair(300'001, "300000andabove")}) {
        PlayerService::Instance().Data.SetGold(gold);
        Tap("Zedi7Form/RollBtn");
        Wait(5);
        // The report is compared as text, so the order of the keys counts as well as their values.
        const Json expected{{"Option", "Small"},
                            {"BetAmount", "10000"},
                            {"Result", Gold() > gold ? "Victory" : "Fail"},
                            {"HoldCoins", band}};
        EXPECT_THAT(TakeAnalytics(), testing::Contains("dice_roll " + expected.dump()));
    }
}

}  // namespace
}  // namespace KF::Main
