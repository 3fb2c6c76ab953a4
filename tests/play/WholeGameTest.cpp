/*
 * Plays whole games through the interface and compares what the game shows and stores with a
 * referee's own reckoning. PlaySoundGame takes the game from the first bid to the reward pop-up,
 * handing the hands, bids and traced plays of each deal to the referee, and then checks the sheet
 * and the prize; CollectReward closes the pop-up and must follow before the sheet's buttons are
 * used. The suites built on it vary the number of deals, the seed and room, and the moment at
 * which a player gives up. A last test runs the demo program as a separate process.
 */
#include <cmath>
#include <filesystem>

#include "engine/time/Time.h"
#include "game/cardgame/GameService.h"
#include "game/data/Tables.h"
#include "game/data/rows/KFRoomInfo.h"
#include "tests/play/Referee.h"
#include "tests/support/PlayTest.h"
#include "tests/support/RunCommand.h"

namespace KF::Main {
namespace {

using testing::ElementsAre;
using Testing::Referee;

#ifdef __SANITIZE_ADDRESS__
// The address sanitizer slows the game down, so 4 games are played under it in place of 20 times
// 10, or 200.
constexpr int kSeeds = 4;
constexpr int kGamesOfASeed = 1;
#else
constexpr int kSeeds = 20;
constexpr int kGamesOfASeed = 10;
#endif

/// Games played by taps, with a referee looking on.
class WholeGameTest : public Testing::PlayTest {
protected:
    /// From before the first bid until the reward pop-up stands over the final sheet.
    void PlaySoundGame(int deals, int bidBelowSuggestion = 1) {
        // Drops what the trace holds from before the game, or earlier plays would be judged as
        // part of the first deal.
        TakeTrace();
        Referee referee;
        Json before;
        for (int deal = 1; deal <= deals; ++deal) {
            SCOPED_TRACE(fmt::format("deal {}", deal));
            Do("play GameBidForm Super8GameBid");
            // Taken when the first bid is due, so whatever entering the game changed is already in
            // these figures. The prize is measured against them.
            if (deal == 1) before = Player();
            // An ASSERT inside the helper leaves only the helper. The wrapper ends the game here
            // too, so that a broken deal does not drag a row of false failures behind it.
            ASSERT_NO_FATAL_FAILURE(PlayJudgedDeal(referee, deal, bidBelowSuggestion));
        }
        ASSERT_TRUE(IsOpen("GameRoundFinalResultForm"));
        Until("RewardForm");
        Wait(0.3);
        ExpectSheet(referee, deals);
        ExpectReward(referee, deals, before);
    }

    /// True when it brought a new level.
    bool CollectReward() {
        // The level changes only when the pop-up closes, so it has to be read before the tap.
        const int level = Player()["mLevel"];
        Tap("RewardForm/CloseButton");
        const bool isLevelUp = Player()["mLevel"] != level;
        EXPECT_EQ(IsOpen("UpgradeForm"), isLevelUp);
        if (isLevelUp) {
            EXPECT_EQ(TextOf("UpgradeForm/FromLevel"), std::to_string(level));
            EXPECT_EQ(TextOf("UpgradeForm/ToLevel"), Player()["mLevel"].dump());
            ExpectPresentable();
            Tap("UpgradeForm/CloseButton");
        }
        // The sheet brings its gold up to date only after the pop-up is gone. ExpectReward has
        // checked that it showed the old amount until then.
        Wait(2);
        EXPECT_EQ(TextOf("GameRoundFinalResultForm/NodeResult/GoldNode"), std::to_string(Gold()));
        EXPECT_EQ(TextOf("GameRoundFinalResultForm/TextLv"), Player()["mLevel"].dump());
        return isLevelUp;
    }

    void ExpectHomeAlone() {
        Wait(1);
        // The request for a rating may or may not come up, and either is right. Left open, it
        // would spoil the list of forms below.
        if (IsOpen("RateForm")) Tap("RateForm/CloseButton");
        EXPECT_THAT(State()["forms"], ElementsAre("GuideForm", "HomeForm"));
        EXPECT_EQ(TextOf("HomeForm/GoldNode"), std::to_string(Gold()));
        // Leaving a game must not leave the clock stopped or running at another speed.
        EXPECT_EQ(Engine::Time::Scale(), 1);
    }

private:
    // Scores are kept as whole tenths, which add up exactly, and are divided only for display: 35
    // becomes "3.5".
    static std::string Points(int tenths) { return fmt::format("{}", tenths / 10.0); }

    void PlayJudgedDeal(Referee& referee, int deal, int bidBelowSuggestion) {
        // The hands have to be read now, while they are still complete. The referee needs them as
        // they were dealt.
        const Json dealt = State()["game"];
        ASSERT_EQ(dealt["round"], deal);
        ASSERT_THAT(dealt["tricks"], testing::Each(0));
        Wait(0.3);
        // Try puts up with a tap that is refused, so the number of steps is an upper limit on how
        // far the bid goes down.
        for (int step = 0; step < bidBelowSuggestion; ++step) Try("tap GameBidForm/BtnReduce");
        // Plays on until the first trick is cleared away. Every bid has been made by then, and the
        // deal is still running, so the bids can be read.
        Do("play GTE_ClearTabCard");
        const Json bids = State()["game"]["bids"];
        // Two names, because the last deal ends in the final sheet and the earlier ones in another
        // round.
        Do("play GameNextRound GameRoundFinalResultForm");

        std::vector<Referee::Play> plays;
        for (const Json& entry : TakeTrace()) {
            // Entries without a key read as "" and are passed over. The trace is taken once per
            // deal, after its end, so it holds the plays of this deal alone and in their order.
            if (entry.value("key", "") == "GTE_SetCardData") plays.push_back({entry["data"][0], entry["data"][1]});
        }
        referee.JudgeDeal(dealt["hands"], dealt["dealer"], bids, plays);
    }

    void ExpectSheet(const Referee& referee, int deals) {
        for (int seat = 0; seat < 4; ++seat) {
            for (int deal = 0; deal < deals; ++deal) {
                // The columns are shifted by one against the totals: seat 0 of the first deal is
                // Item_1 with Text_2, while its total is Text_1.
                EXPECT_EQ(TextOf(fmt::format("GameRoundFinalResultForm/Item_{}/NodeText/Text_{}", deal + 1, seat + 2)),
                          Points(referee.Tenths(deal, seat)));
            }
            const std::string total = fmt::format("GameRoundFinalResultForm/NodeBottom/Text_{}", seat + 1);
            EXPECT_EQ(TextOf(total), Points(referee.TotalTenths(seat)));
            EXPECT_THAT(NodeAt(total + "/Rank")["sprite"].get<std::string>(),
                        testing::EndsWith(fmt::format("icon_yinzhang{}", referee.Place(seat))));
        }
        // A game of three deals must hide the rows it does not use, and Item_4 is the first of
        // these.
        EXPECT_EQ(IsShown("GameRoundFinalResultForm/Item_4"), deals > 3);
        EXPECT_EQ(IsShown("GameRoundFinalResultForm/Confetti"), referee.Place(0) == 1);
    }

    void ExpectReward(const Referee& referee, int deals, const Json& before) {
        // The prize is rounded up, so the single-precision sum of the deals decides its last coin.
        float score = 0;
        for (int deal = 0; deal < deals; ++deal) {
            const int tenths = referee.Tenths(deal, 0);
            // Adds the game's own floats, not the referee's tenths. The comparison below keeps the
            // two within 1e-5 of each other, so a wrong score cannot slip through.
            score += GameService::Instance().RoundScore()[deal][0];
            EXPECT_NEAR(GameService::Instance().RoundScore()[deal][0], tenths / 10.0, 1e-5);
        }
        // A loss is not charged against the prize: a score of -2.5 counts as 0 and leaves just the
        // base amounts.
        score = std::max(score, 0.0f);
        const auto& room = RowOf<KFRoomInfo>(GameService::Instance().RoomId);
        // The daily challenge pays at the rate of the first place, wherever the player finished.
        const int place = room.Id() == GameService::DailyChallengeId ? 1 : referee.Place(0);
        const auto gold =
            static_cast<int>(std::ceil(score * room.GetReward(place) + static_cast<float>(room.BaseReward())));
        const auto exp = static_cast<int>(std::ceil(score * room.GetExp(place) + static_cast<float>(room.BaseExp())));

        EXPECT_EQ(TextOf("RewardForm/Item_1"), fmt::format("+{}", gold));
        EXPECT_EQ(TextOf("RewardForm/Item_3"), fmt::format("+{}", exp));
        // The gold is already credited while the pop-up stands. Only the sheet behind it, checked
        // last, still shows the old amount.
        EXPECT_EQ(Gold(), before["mGold"].get<int64_t>() + gold);
        EXPECT_EQ(Player()["mExp"], before["mExp"].get<int>() + exp);
        EXPECT_EQ(TextOf("GameRoundFinalResultForm/NodeResult/GoldNode"), before["mGold"].dump());
    }
};

class GameLengthTest : public WholeGameTest, public testing::WithParamInterface<int> {};

INSTANTIATE_TEST_SUITE_P(Deals, GameLengthTest, testing::Values(3, 5), testing::PrintToStringParamName());

TEST_P(GameLengthTest, FromHomeToTheRewardALevelUpAndHomeAgain) {
    Start();
    Tap(fmt::format("HomeForm/Toggle{}", GetParam()));
    Tap("HomeForm/BtnLocal");
    ASSERT_NO_FATAL_FAILURE(PlaySoundGame(GetParam()));
    ExpectPresentable();
    // Two games bring a new player a level even when both are lost.
    if (!CollectReward()) {
        Tap("GameRoundFinalResultForm/NewGameButton");
        ASSERT_NO_FATAL_FAILURE(PlaySoundGame(GetParam()));
        EXPECT_TRUE(CollectReward());
    }
    ExpectPresentable();
    Tap("GameRoundFinalResultForm/HomeButton");
    ExpectHomeAlone();

    const Json earned = Player();
    // A fresh start has to read the figures back from storage.
    Start();
    for (const char* field : {"mGold", "mExp", "mLevel"}) EXPECT_EQ(Player()[field], earned[field]) << field;
}

class SeededGamesTest : public WholeGameTest, public testing::WithParamInterface<int> {};

INSTANTIATE_TEST_SUITE_P(Seed, SeededGamesTest, testing::Range(1, kSeeds + 1), testing::PrintToStringParamName());

// Each seed picks a room and a length and then plays its games in a row within one start, so
// anything left over from one game would show in the next.
TEST_P(SeededGamesTest, EveryDeckPlayScoreAndRewardIsRight) {
    struct Kind {
        int room;
        int deals;
        const char* again;
    };
    constexpr Kind kKinds[] = {{0, 5, "NewGameButton"},
                               {0, 3, "NewGameButton"},
                               {1, 3, "NewGameButton"},
                               {GameService::DailyChallengeId, 3, "RetryChallengeButton"},
                               {0, 5, "NewGameButton"}};
    // Seeds start at 1, so the four under the sanitizer use entries 1 to 4. The first entry equals
    // the last, which means that no kind is missed there; seed 5 is the first to reach entry 0.
    const Kind& kind = kKinds[GetParam() % std::size(kKinds)];
    mOptions.seed = GetParam();
    Start();
    Tap(fmt::format("HomeForm/Toggle{}", kind.deals));
    EnterRoom(kind.room);
    for (int game = 0; game < kGamesOfASeed; ++game) {
        SCOPED_TRACE(fmt::format("game {}", game));
        // Games 0, 1 and 2 bid at the suggestion, one below and two below it, and then the turn
        // begins again.
        ASSERT_NO_FATAL_FAILURE(PlaySoundGame(kind.deals, game % 3));
        CollectReward();
        Tap(fmt::format("GameRoundFinalResultForm/{}", kind.again));
    }
}

/// Where the game stands when the player opens the question whether to give it up. It runs on under the question.
enum class Asked { HandDealt, OwnBid, OwnTurn, OwnCardFlying, TrickComplete, LastTrick };

struct Moment {
    const char* name;
    Asked asked;
    /// The player says yes that long after this form or event, or after the question when there is none.
    const char* awaited;
    double seconds;
};

// The test names are made from this, so the names in the table have to differ and may hold only
// letters, digits and underscores.
void PrintTo(const Moment& moment, std::ostream* out) {
    *out << moment.name;
}

// The later rows open the question in the last trick and let the game run on beneath it. In
// "NextDealRunning", for example, the player agrees one second after the next deal has begun to
// hand out cards.
constexpr Moment kMoments[] = {
    {"HandUnfolding", Asked::HandDealt, nullptr, 0},
    {"BidScreenOpening", Asked::HandDealt, "GameBidForm", 0},
    {"OwnBid", Asked::OwnBid, nullptr, 0.3},
    {"OwnTurn", Asked::OwnTurn, nullptr, 0.3},
    {"OwnCardFlying", Asked::OwnCardFlying, nullptr, 0},
    {"TrickCollecting", Asked::TrickComplete, nullptr, 0},
    {"OtherCardFlying", Asked::LastTrick, "GTE_SetCardData", 0},
    {"LastTrickCollecting", Asked::LastTrick, "GTE_ClearTabCard", 0.5},
    {"DealEnding", Asked::LastTrick, "GameNextRound", 0},
    {"SheetOpenBehind", Asked::LastTrick, "GameRoundResultForm", 0.1},
    {"NextDealRunning", Asked::LastTrick, "GTE_StartDealCards", 1},
    {"NextDealEnding", Asked::LastTrick, "GameDealCardsEnd", 0},
};

class GivingUpTest : public WholeGameTest, public testing::WithParamInterface<Moment> {
protected:
    void SetUp() override {
        Start();
        // Three deals, to match the PlaySoundGame(3) that ends each of these tests.
        Tap("HomeForm/Toggle3");
        Tap("HomeForm/BtnLocal");
    }

    void PlayTo(Asked asked) {
        if (asked == Asked::HandDealt) Do("play GameDealCardsEnd");
        if (asked == Asked::OwnBid) Do("play GameBidForm");
        if (asked == Asked::OwnTurn || asked == Asked::OwnCardFlying) Do("play GameShowDiscard");
        // Must come after the line above, which brings the player's turn. Nothing waits
        // afterwards, so the card is still on its way when the settings are opened.
        if (asked == Asked::OwnCardFlying) PlayCard();
        if (asked == Asked::TrickComplete) Do("play GTE_ClearTabCard");
        // The last card of a hand plays itself.
        if (asked == Asked::LastTrick) PlayUntil([] { return GameService::Instance().Turn() == 12; });
    }

    void GiveUp(std::string_view button) {
        const Moment& moment = GetParam();
        PlayTo(moment.asked);
        Do("tap GameForm/BtnSetting");
        Until("GameSettingForm");
        Do(fmt::format("tap GameSettingForm/{}", button));
        Until("ConfirmForm");
        // Waits only once the question is open, so what it waits for happens behind the question.
        if (moment.awaited) Until(moment.awaited);
        Wait(moment.seconds);
        Do("tap ConfirmForm/BtnOkay");
        Wait(0.1);
    }

    /// A player who has begun a game is led to the daily bonus and then to the wheel, before anything else.
    void FollowTheGuide() {
        for (const char* form : {"BonusForm", "RouletteForm"}) {
            Tap("GuideForm/MaskUp");
            Tap(fmt::format("{}/CloseButton", form));
        }
    }
};

INSTANTIATE_TEST_SUITE_P(At, GivingUpTest, testing::ValuesIn(kMoments), testing::PrintToStringParamName());

TEST_P(GivingUpTest, ARestartIsFollowedByASoundGame) {
    GiveUp("BtnNewGame");
    // The settings, the question and any sheet that opened behind it have to be gone.
    EXPECT_THAT(State()["forms"], ElementsAre("GuideForm", "GameForm"));
    PlaySoundGame(3);
}

TEST_P(GivingUpTest, QuittingIsFollowedByASoundGame) {
    const int64_t gold = Gold();
    GiveUp("BtnHome");
    ExpectHomeAlone();
    // A game given up brings no prize, and the gold stays what it was before the attempt.
    EXPECT_EQ(Gold(), gold);
    FollowTheGuide();
    Tap("HomeForm/BtnLocal");
    PlaySoundGame(3);
}

TEST(DemoGameTest, PrintsTheSheetAndLeavesScreenshots) {
    const Testing::TempFolder folder;
    // The folder does not exist yet and has a space in its name, so the program has to create it
    // and the command has to quote it.
    const std::filesystem::path shots = folder.Path() / "new folder";
    const std::string command =
        fmt::format("'{0}/demo-game' '{0}/drive' '{1}'", Testing::BuildFolder().string(), shots.string());

    const auto [status, output] = Testing::RunCommand(command + " --seed 2 --fullscreen");
    EXPECT_EQ(status, 0);
    // One row per deal, five in all, with a number for each of the four players, and the totals
    // beneath.
    EXPECT_THAT(output,
                testing::ContainsRegex(
                    "Round +Player +Bot-1 +Bot-2 +Bot-3\n(  [1-5]( +-?[0-9.]+){4}\n){5}  Total( +-?[0-9.]+){4}\n"));
    EXPECT_THAT(output, testing::HasSubstr(shots.string()));
    EXPECT_TRUE(std::filesystem::exists(shots / "7-result.png"));

    // The complaint goes to the error stream, which is joined to the output so that it can be
    // searched.
    const Testing::CommandResult refused = Testing::RunCommand(command + " --size huge 2>&1");
    EXPECT_EQ(refused.status, 2);
    EXPECT_THAT(refused.output, testing::HasSubstr("--size"));
}

}  // namespace
}  // namespace KF::Main
