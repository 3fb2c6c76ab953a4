/*
 * Checks scoring, turn order, automatic play, and games that are restarted or left halfway. The
 * tests run on CardGameTest, whose views bid and play for the human; a test runs to a chosen
 * moment, steps in through the service, and then reads the game's state and the recorded events.
 * Moments gives the last two tests their points of interruption. Where a game is played out,
 * ExpectSoundGame compares its scores with what the views saw.
 */
#include "engine/core/Random.h"
#include "game/Constant.h"
#include "game/services/player/PlayerService.h"
#include "tests/game/cardgame/CardGameTest.h"

namespace KF::Main {
namespace {

namespace Key = Constant::Notification;

class GameBaseTest : public Testing::CardGameTest {
protected:
    static void ChooseDeals(int deals) { PlayerService::Instance().Data.SetRoundNum(deals); }
    static bool IsIn(GameState state) { return Game().GetGameState() == state; }

    /// Moments of a deal at which something is still to come.
    std::vector<std::function<bool()>> Moments() const {
        const auto lastEventIs = [this](const char* key) {
            // Tests clear the keys, so the list can be empty here.
            return !mViews->mKeys.empty() && mViews->mKeys.back() == key;
        };
        // True between two tricks: the table is cleared but the turn has not moved on. At the
        // start of trick 0 the table is empty too, but then the record holds no cards instead of
        // 4.
        const auto trickLanded = [](int trick) {
            return Game().Turn() == trick && Game().TabCards().empty() &&
                   std::ssize(Game().CardRecord()) == 4 * (trick + 1);
        };
        // In the order of a deal, so that a run from its start meets each one. The ninth also
        // accepts round 2, in case the end of the round passes between two frames.
        return {[] { return IsIn(GameState::GS_Prepare); },
                [] { return IsIn(GameState::GS_Bid); },
                [] { return Ui().IsOpenOrLoading(UIFormId::GameBidForm); },
                [] { return IsIn(GameState::GS_Play); },
                [] { return Game().TabCards().size() == 1; },
                [] { return Game().TabCards().size() == 4; },
                [=] { return trickLanded(0); },
                [=] { return Game().Turn() == 1 && lastEventIs(Key::GTE_ClearTabCard); },
                [] { return IsIn(GameState::GS_RoundEnd) || Game().Round() == 2; },
                [] { return Ui().HasForm(UIFormId::GameRoundResultForm); }};
    }
};

TEST(DealScore, IsTheBidAndATenthPerExtraTrickOrMinusTheBid) {
    // Three extra tricks add 0.3 to a bid of five, ten add a whole point to a bid of three, and a
    // single missing trick costs the full bid.
    const std::tuple<int, int, float> cases[] = {
        {5, 5, 5.0f}, {5, 8, 5.3f}, {4, 6, 4.2f}, {3, 13, 4.0f}, {5, 4, -5.0f}};
    for (const auto& [bid, tricks, score] : cases)
        EXPECT_EQ(GameBase::DealScore(bid, tricks), score) << bid << ' ' << tricks;
}

TEST_F(GameBaseTest, PlaysFiveDealsWithTheDealerMovingOn) {
    ChooseDeals(5);
    StartGame();
    EXPECT_EQ(Game().PlayerDataList()[0].mName, "Player");
    EXPECT_EQ(Game().PlayerDataList()[3].mName, "Bot-3");

    const int firstDealer = Game().PlayCardIdx();
    for (int deal = 2; deal <= 5; ++deal) {
        RunUntil([deal] { return Game().Round() == deal; });
        // If seat 2 deals first, deal 2 belongs to (2 + 2 - 1) % 4 = 3 and deal 3 to seat 0.
        EXPECT_EQ(Game().PlayCardIdx(), (firstDealer + deal - 1) % kSeatCount);
        // Rows count from zero, so while deal 2 is on, the last finished deal is row 0.
        EXPECT_EQ(Service().GetMyLastRoundScore(), Game().RoundScore()[deal - 2][0]);
        EXPECT_TRUE(Ui().IsOpenOrLoading(UIFormId::GameRoundResultForm));
    }
    RunToEnd();
    Wait(1);

    ExpectSoundGame(5);
    EXPECT_TRUE(Ui().HasForm(UIFormId::GameRoundFinalResultForm));
    EXPECT_EQ(Ui().ResultFormType, GameRoundResultFormType::GameEnd);
    EXPECT_EQ(mViews->Count(Key::GameNextRound), 4);
    // Of thirteen cards a deal, twelve are asked for, which makes 60. The score changes come to
    // the same 60 and one more for the whole game.
    EXPECT_EQ(mViews->Count(Key::GameShowDiscard), 5 * 12) << "the last card needs no asking";
    EXPECT_EQ(mViews->Count(Key::GameChangeScore), 5 * 12 + 1) << "a last trick is not counted in the next deal";

    // Dealing after the end starts a new game with an empty sheet.
    Service().CreateHandCards();
    EXPECT_EQ(Game().Round(), 1);
    EXPECT_EQ(Game().RoundScore(), ScoreSheet{});
}

TEST_F(GameBaseTest, AnOpenSheetIsRefreshedAndADamagedDealCountEndsAfterFive) {
    // Nine is more deals than a game can have, and play has to stop at five all the same.
    ChooseDeals(9);
    StartGame();
    RunUntil([] { return Game().Round() == 5 && IsIn(GameState::GS_Play); });
    // Opened in the last deal's play because the views close this sheet whenever they bid. Still
    // open at the end, it is refreshed, and the final sheet does not come up.
    Ui().OpenForm(UIFormId::GameRoundResultForm);
    RunToEnd();
    Step(2);
    EXPECT_EQ(mViews->Count(Key::GameRefreshResult), 1);
    EXPECT_FALSE(Ui().IsOpenOrLoading(UIFormId::GameRoundFinalResultForm));
    ExpectSoundGame(5);
}

TEST_F(GameBaseTest, TakesOneBidFromEachSeatInTurn) {
    StartGame();
    // This is the seat that will bid first, so the bid is refused for its time and not for its
    // seat.
    EXPECT_FALSE(Service().Bid(NextSeat(Game().PlayCardIdx()), 2)) << "before the bidding";
    RunUntil([] { return IsIn(GameState::GS_Bid); });

    const int first = Game().BidIdx();
    EXPECT_FALSE(Service().Bid(NextSeat(first), 2));
    EXPECT_TRUE(Service().Bid(first, 7));
    EXPECT_FALSE(Service().Bid(first, 2));
    // Starting the bidding or dealing again in the middle of the bids has to change nothing: the 7
    // stands and the next seat is still to bid.
    Service().BidStart();
    Service().CreateHandCards();
    EXPECT_EQ(Game().BidIdx(), NextSeat(first));
    EXPECT_EQ(Game().TurnBids()[first], 7);
}

TEST_F(GameBaseTest, TakesOneLegalCardATrickFromTheSeatToPlay) {
    StartGame();
    int illegalTries = 0;
    // From the first human turn on, the views no longer play for the human, so each trick waits
    // for the card played below.
    for (int trick = 0; trick < 6; ++trick) {
        RunToHumanTurn(trick);
        const auto legal = std::any_cast<CardList>(mViews->mLastPayload[Key::GameShowDiscard]);
        const int othersCard = Game().GetHandCards()[ChairID::Up].GetHandCardsArr().front();
        // Another seat's card is refused both as the human's own and when played for that seat out
        // of turn.
        EXPECT_FALSE(Service().SelfDiscard(othersCard));
        EXPECT_FALSE(Game().Discard(ChairID::Up, othersCard));
        for (const int card : Game().GetMyHandCardsArr()) {
            if (std::ranges::count(legal, card) > 0) continue;
            EXPECT_FALSE(Service().SelfDiscard(card));
            ++illegalTries;
        }

        ASSERT_TRUE(Service().SelfDiscard(legal.front()));
        RunUntil([trick] {
            // Checked first, because in the next trick a card of the human may be legal again.
            // Until then, every further card has to be refused.
            if (Game().Turn() != trick) return true;
            for (const int card : Game().GetMyHandCardsArr()) EXPECT_FALSE(Service().SelfDiscard(card));
            return false;
        });
    }
    // Makes sure that the hands did offer illegal cards, as the loop above would otherwise prove
    // nothing.
    EXPECT_GT(illegalTries, 0);
    EXPECT_EQ(Game().GetMyHandCardsArr().size(), 7u);
}

TEST_F(GameBaseTest, AutomaticPlayFinishesTheDealAndThenSwitchesOff) {
    StartGame();
    // Switching on during the deal has no effect.
    Service().SetAutoDiscard(true);
    EXPECT_FALSE(Service().AutoDiscard()) << "not before play begins";

    RunToHumanTurn();
    Wait(5);
    // Five seconds without an answer leave the human still free to play.
    EXPECT_FALSE(Service().NotCanHandCard());
    Service().SetAutoDiscard(true);
    EXPECT_TRUE(Service().NotCanHandCard());
    RunUntil([] { return Game().Round() == 2; });
    // The views play the human's cards without this event, so all thirteen, the last included,
    // come from automatic play.
    EXPECT_EQ(mViews->Count(Key::GameDiscard), kHandSize);
    EXPECT_FALSE(Service().AutoDiscard());
}

TEST_F(GameBaseTest, TheLastCardIsPlayedEvenIfAutomaticPlayIsSwitchedOffJustBefore) {
    StartGame();
    RunToHumanTurn();
    Service().SetAutoDiscard(true);
    // Turns count from zero, so 12 is the last trick. The views have stopped playing for the
    // human, and the game has to lay this card itself.
    RunUntil([] { return Game().Turn() == 12 && Game().DiscardState() == CardState::ShowDiscard; });
    Service().SetAutoDiscard(false);
    Wait(3);
    EXPECT_EQ(Game().Round(), 2);
}

TEST_F(GameBaseTest, AutomaticPlayIsNotLeftWaitingOnARefusedCardNorAskedWhileTheHumansTrickIsCollected) {
    StartGame();
    RunToHumanTurn();
    // A refused card has to leave the question open, or automatic play would wait for a card that
    // never lands.
    EXPECT_FALSE(Service().SelfDiscard(Game().GetHandCards()[ChairID::Up].GetHandCardsArr().front()));
    EXPECT_EQ(Game().DiscardState(), CardState::ShowDiscard) << "the refused card is not on its way";
    Service().SetAutoDiscard(true);
    Wait(1);
    EXPECT_EQ(Game().GetMyHandCardsArr().size(), kHandSize - 1u);
    Service().SetAutoDiscard(false);

    mViews->mHumanPlays = true;
    // The human is next to play, but the collected trick has not yet given way to the next one.
    RunUntil([] {
        return Game().DiscardIdx() == ChairID::Down && Game().TabCards().empty() &&
               std::ssize(Game().CardRecord()) == 4 * (Game().Turn() + 1);
    });
    // Cleared here so that only events after the switch are counted.
    mViews->mKeys.clear();
    Service().SetAutoDiscard(true);
    RunUntil([this] { return mViews->Count(Key::GTE_ClearTabCard) > 0; });
    EXPECT_EQ(mViews->Count(Key::GameShowDiscard), 0) << "the next trick has not begun";
}

TEST_F(GameBaseTest, SurvivesAutomaticPlayBeingSwitchedAtAnyMoment) {
    ChooseDeals(3);
    for (const int room : {kLocalRoom, kOnlineRoom}) {
        StartGame(room);
        // A fixed seed repeats the same switches in each run, and both rooms start from the same
        // draws.
        Engine::Random moods(7);
        RunUntil([&] {
            if (moods.Range(0, 8) == 0) Service().SetAutoDiscard(!Service().AutoDiscard());
            if (moods.Range(0, 30) == 0 && !Service().NotCanHandCard()) {
                // The first card of the hand may be illegal. The answer is ignored, as a refusal
                // is as welcome as a play.
                Service().SelfDiscard(Game().GetMyHandCardsArr().front());
            }
            return IsIn(GameState::GS_End);
        });
        ExpectSoundGame(3);
        GoHome();
    }
}

TEST_F(GameBaseTest, NothingOfARestartedGameReachesTheNext) {
    ChooseDeals(3);
    StartGame();
    for (const auto& moment : Moments()) {
        RunUntil(moment);
        // Leaves automatic play on as well, so that the restart has that to end too.
        Service().SetAutoDiscard(true);
        PushGameEvent(Key::GameNewGame);
        Step();
        mViews->mKeys.clear();

        RunUntil([] { return IsIn(GameState::GS_Bid); });
        // The list has to match exactly, so a late card, bid or trick of the old game would show
        // up as an extra key.
        EXPECT_THAT(mViews->mKeys, ::testing::ElementsAre(Key::GTE_StartDealCards, Key::GameDealCardsStart));
        EXPECT_EQ(Game().Round(), 1);
        EXPECT_EQ(Game().DiscardIdx(), NextSeat(Game().PlayCardIdx()));
        EXPECT_FALSE(Ui().IsOpenOrLoading(UIFormId::GameRoundResultForm));
        EXPECT_EQ(Ui().ResultFormType, GameRoundResultFormType::None);
    }
    RunToHumanTurn();
    Service().SetAutoDiscard(true);
    // Automatic play ends with the first deal, so the views have to play the human's cards in the
    // other two.
    mViews->mHumanPlays = true;
    RunToEnd();
    ExpectSoundGame(3);
}

TEST_F(GameBaseTest, NothingOfAGameThatWasLeftReachesTheHomeScreen) {
    ChooseDeals(3);
    const auto expectQuietHome = [this] {
        GoHome();
        // The reset has to be the last event of leaving. Seven seconds without another then show
        // that no timer of the game still reports.
        EXPECT_EQ(mViews->mKeys.back(), Key::GTE_ResetData);
        mViews->mKeys.clear();
        Wait(7);
        EXPECT_THAT(mViews->mKeys, ::testing::IsEmpty());
        EXPECT_FALSE(Service().IsGameing());
        for (const UIFormId form : {UIFormId::GameForm, UIFormId::OnlinePrepareForm, UIFormId::GameRoundResultForm,
                                    UIFormId::GameRoundFinalResultForm}) {
            EXPECT_FALSE(Ui().IsOpenOrLoading(form)) << NameOf(form);
        }
    };

    // Leaves once before anything was dealt, while the screen may still be loading.
    EnterRoom(kLocalRoom);
    expectQuietHome();
    for (const int room : {kLocalRoom, kOnlineRoom}) {
        for (const auto& moment : Moments()) {
            // Each moment gets a game of its own in both rooms, entered from the home that the
            // previous one was left to.
            StartGame(room);
            RunUntil(moment);
            expectQuietHome();
        }
    }
    // After all the broken-off games, a full one still has to add up.
    StartGame();
    RunToEnd();
    ExpectSoundGame(3);
    expectQuietHome();
}

}  // namespace
}  // namespace KF::Main
