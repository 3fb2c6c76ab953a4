/*
 * Plays whole card games through the game service with blank screens, while scripted views answer
 * the game's events and check each move. Every event reaches OnEvent, which records it and then
 * calls the matching handler. From the deal on, the views keep their own hands, trick and next
 * seat, and compare each accepted bid, card and trick winner with them. Time passes in RunUntil,
 * which updates the views and then steps one frame. Populate has to load the tables before it
 * makes the forms, because the forms are rows of a table.
 */
#include "tests/game/cardgame/CardGameTest.h"

#include "app/procedure/FsmComponent.h"
#include "app/table/DataTableComponent.h"
#include "app/ui/UIComponent.h"
#include "engine/layout/Layout.h"
#include "engine/time/Timer.h"
#include "framework/core/KFNotification.h"
#include "framework/core/files/AssetUtility.h"
#include "framework/platform/AnalyticsBase.h"
#include "game/Constant.h"
#include "game/cardgame/ProcedureGame.h"
#include "game/cardgame/rules/CardLogicService.h"
#include "game/data/DataTableExtension.h"
#include "game/data/KFDataTableNameList.h"
#include "game/data/rows/KFRoomInfo.h"
#include "game/data/rows/KFUIFormInfo.h"
#include "game/platform/PlatformComponent.h"
#include "game/shell/GameEntry.h"
#include "game/shell/KFForm.h"

namespace Testing {

using namespace KF::Main;
namespace Key = Constant::Notification;

namespace {

/// Where a game is left to: a home without its screen and its table.
class ProcedureMain : public App::ProcedureBase {};

// Shows nothing and keeps the data it was opened with, which OpenedWith hands to the tests.
class BlankGameForm : public KFForm {
public:
    std::any mOpenedWith;

private:
    void OnOpen(const std::any& userData) override {
        KFForm::OnOpen(userData);
        mOpenedWith = userData;
    }
};

ENGINE_COMPONENT(BlankGameForm);

}  // namespace

// One handler serves all three channels and tells events apart by their key.
ScriptedViews::ScriptedViews() {
    for (const int channel : {Key::EventId_Game, Key::EventId_GameTableEntity, Key::EventId_GamePrepare}) {
        KF::KFNotification::AddNotification(channel, this, &ScriptedViews::OnEvent);
    }
}

// RunUntil calls this before each step. The bid form is closed before the bid is pushed, so that
// one opening of the form is answered once. The result sheet of the previous deal goes with it.
void ScriptedViews::Update() {
    UiManager& ui = UiManager::Instance();
    if (!ui.HasForm(UIFormId::GameBidForm)) return;
    ui.CloseForm(UIFormId::GameBidForm);
    ui.CloseForm(UIFormId::GameRoundResultForm);
    PushGameEvent(Key::GameBid, SeatValue(ChairID::Down, 3));
}

// The finished deals are forgotten, so that index 0 is again the first deal of the game. The
// recorded keys stay, and Count therefore goes on across restarts unless a test clears them.
void ScriptedViews::RestartGame() {
    mBidsSeen.clear();
    mTricksSeen.clear();
    UiManager::Instance().CloseForm(UIFormId::GameBidForm);
    GameService::Instance().CurGame().Shutdown(true);
    GameService::Instance().CreateHandCards();
}

void ScriptedViews::OnEvent(const KF::KFEventArgs& event) {
    const std::string& key = event.EventType;
    // Recorded before it is answered, so the key stands ahead of any event that the answer sets
    // off.
    mKeys.push_back(key);
    mLastPayload[key] = event.UserData;

    GameService& service = GameService::Instance();
    if (key == Key::GameNewGame) RestartGame();
    if (key == Key::GameNextRound) service.CreateHandCards();
    if (key == Key::GTE_StartDealCards) OnDealStart();
    if (key == Key::GameBid || key == Key::Super8GameBid) OnBid(event.Payload<SeatValue>());
    if (key == Key::GameDiscard) service.SelfDiscard(event.Payload<int>());
    if (key == Key::GTE_SetCardData) OnCardPlayed(event.Payload<SeatValue>());
    if (key == Key::GTE_ClearTabCard) OnTrickOver(event.Payload<int>());
    // With automatic play on, the game picks the human's card itself, and an answer from here
    // would be a second one for the same turn.
    if (key == Key::GameShowDiscard && mHumanPlays && !service.AutoDiscard()) {
        service.SelfDiscard(event.Payload<CardList>().front());
    }
}

// None of the animations is stopped by a restart: the game itself has to turn late answers down.
void ScriptedViews::OnDealStart() {
    const GameBase& game = GameService::Instance().CurGame();
    mHands = game.GetHandCards();
    mTrick.clear();
    mBids = mTricks = {};
    // The seat after the dealer bids first and also leads the first trick.
    mNextSeat = NextSeat(game.PlayCardIdx());

    // A set drops duplicates. Full hands and a set as large as the deck together mean that no card
    // was dealt twice.
    std::set<int> deck;
    for (const HandCards& hand : mHands) {
        EXPECT_EQ(hand.Count(), kHandSize);
        for (const int card : hand.GetHandCardsArr()) deck.insert(card);
    }
    EXPECT_EQ(deck.size(), kDeckSize);
    Engine::Timer::Register(game.DealScope(), 0.5f, [] { GameService::Instance().BidStart(); });
}

void ScriptedViews::OnBid(SeatValue bid) {
    // A refused bid leaves the expected seat as it was. After four accepted bids the expected seat
    // is the first bidder again, ready for the first card.
    if (!GameService::Instance().Bid(bid.first, bid.second)) return;
    EXPECT_EQ(bid.first, mNextSeat);
    mBids[bid.first] = bid.second;
    mNextSeat = NextSeat(bid.first);
}

void ScriptedViews::OnCardPlayed(SeatValue play) {
    const auto [seat, card] = play;
    EXPECT_EQ(seat, mNextSeat);
    // The legal cards depend on the hand and the trick as they were before this play, so the check
    // has to come before both are changed.
    EXPECT_THAT(CardLogicService::LegalCards(mTrick, mHands.at(seat)), ::testing::Contains(card));
    mHands[seat].Discard(card);
    mTrick.push_back(card);
    mNextSeat = NextSeat(seat);
    // The game waits for the end of the card's flight, which is reported here after 0.2 seconds.
    Engine::Timer::Register(this, 0.2f, [seat = seat] { GameService::Instance().CurGame().DiscardAniEnd(seat); });
}

void ScriptedViews::OnTrickOver(int winner) {
    // Leaves the handler on a short or long trick, before the index below could miss its end.
    ASSERT_EQ(mTrick.size(), kSeatCount);
    // Four cards have moved the expected seat once round the table, back to the one that led.
    const int leader = mNextSeat;
    // The trick is in order of play, not of seats. If seat 3 led and seat 1 won, the index is (1 +
    // 4 - 3) % 4 = 2, the third card. Adding the seat count keeps the index from going negative.
    EXPECT_EQ(mTrick[(winner + kSeatCount - leader) % kSeatCount], CardLogicService::FindWinner(mTrick));
    mTrick.clear();
    mNextSeat = winner;
    ++mTricks[winner];
    // All seats have played equally many cards, so one empty hand means that the deal is over. The
    // counts are saved now because the next deal resets them.
    if (mHands[winner].Count() == 0) {
        mBidsSeen.push_back(mBids);
        mTricksSeen.push_back(mTricks);
    }
    Engine::Timer::Register(this, 0.4f, [] { GameService::Instance().CurGame().ClearTabCard(); });
}

void CardGameTest::Configure(Engine::Environment& environment) {
    environment.java = mShell;
}

void CardGameTest::Populate() {
    FrameworkTest::Populate();
    auto& platform = Engine::Node::Create("Platform").AddComponent<PlatformComponent>();
    KF::GameEntryBase::Platform = platform;
    GameEntry::Platform = platform;
    GameEntry::Analytics = KF::AnalyticsBase::Create();
    LoadTables();
    AddBlankForms();

    std::vector<std::unique_ptr<App::FsmState>> procedures;
    procedures.push_back(std::make_unique<ProcedureMain>());
    procedures.push_back(std::make_unique<ProcedureGame>());
    mProcedures = GameEntry::Fsm->CreateFsm(std::move(procedures));
    // Made last, and anew for each test, so that no records carry over.
    mViews = std::make_unique<ScriptedViews>();
}

void CardGameTest::LoadTables() {
    for (const std::string_view name : KFDataTableNameList::DataTableNames) {
        const std::string asset = KF::AssetUtility::GetDataTableAsset(name, KF::KFLoadType::Bytes);
        DataTableExtension::LoadDataTable(*GameEntry::DataTable, name, asset, {});
    }
    // AddBlankForms reads the rows next, so the loads get two frames to finish.
    Step(2);
}

void CardGameTest::AddBlankForms() {
    for (const KFUIFormInfo* form : GameEntry::DataTable->GetAllDataRows<KFUIFormInfo>()) {
        // Several forms may share a group, which is added just once.
        if (!GameEntry::UI->HasUIGroup(form->UIGroupName())) GameEntry::UI->AddUIGroup(form->UIGroupName(), 0);
        // The blank layout is cached under the form's own asset path, where the real one would be
        // looked for.
        Engine::Assets::Cached(KF::AssetUtility::GetUIFormAsset(form->AssetName(), form->ModuleName(), "UI"),
                               [] { return Engine::Layout::Parse("<Node><BlankGameForm/></Node>"); });
    }
}

// The form has to be open. The reference points into it, so copy the value before closing the
// form.
const std::any& CardGameTest::OpenedWith(UIFormId form) {
    return Engine::Handle(dynamic_cast<BlankGameForm*>(Ui().GetForm(form)))->mOpenedWith;
}

void CardGameTest::EnterRoom(int roomId) {
    // Set before the change of state, so that the procedure finds the mode when it is entered.
    mProcedures->SetData("GameMode", GameEntry::DataTable->GetDataRow<KFRoomInfo>(roomId)->Mode());
    mProcedures->ChangeState<ProcedureGame>();
}

void CardGameTest::StartGame(int roomId) {
    EnterRoom(roomId);
    RunUntil([] { return Ui().HasForm(UIFormId::GameForm) || Ui().HasForm(UIFormId::OnlinePrepareForm); });
    // The blank waiting room does not run its steps, so the players are set up here before the
    // deal.
    if (roomId == kOnlineRoom) Service().InitPlayerInfo();
    // An earlier game of the same test may have left its deals here, and ExpectSoundGame counts
    // them.
    mViews->mBidsSeen.clear();
    mViews->mTricksSeen.clear();
    Service().CreateHandCards();
}

void CardGameTest::GoHome() {
    KF::KFNotification::Push(nullptr, Key::EventId_ProcedureState, Key::ProcedureStateMain);
    Step();
}

// Looks at the condition before the first frame, so nothing moves if it already holds. It is
// called once a frame, which lets tests check or act inside it. After 54,000 frames the run is
// given up with an exception that names the state.
void CardGameTest::RunUntil(const std::function<bool()>& done) {
    constexpr int kPatience = 15 * 60 * 60;
    for (int frame = 0; !done(); ++frame) {
        if (frame == kPatience)
            throw std::runtime_error("The game is stuck in " + std::string(ToString(Game().GetGameState())));
        mViews->Update();
        Step();
    }
}

void CardGameTest::RunToEnd() {
    RunUntil([] { return Game().GetGameState() == GameState::GS_End; });
}

void CardGameTest::RunToHumanTurn(int trick) {
    RunUntil([trick] { return Game().GetGameState() == GameState::GS_Play && Game().Turn() == trick; });
    // Switched off only when the wanted trick is reached, so the views still play the human's
    // cards in the tricks before. It stays off afterwards, and the test has to play or switch it
    // on again.
    mViews->mHumanPlays = false;
    RunUntil([] { return Game().DiscardState() == CardState::ShowDiscard; });
    Step();
}

void CardGameTest::ExpectSoundGame(int deals) {
    // The loops below index the records by deal, so their number has to be right first.
    ASSERT_EQ(std::ssize(mViews->mTricksSeen), deals);
    ScoreSheet expected{};
    PerSeat<float> totals{};
    for (int deal = 0; deal < deals; ++deal) {
        for (int seat = 0; seat < kSeatCount; ++seat) {
            expected[deal][seat] = GameBase::DealScore(mViews->mBidsSeen[deal][seat], mViews->mTricksSeen[deal][seat]);
            totals[seat] += expected[deal][seat];
        }
    }
    // The whole sheet is compared, so the rows of deals that were not played have to be zero.
    EXPECT_EQ(Game().RoundScore(), expected);
    for (int seat = 0; seat < kSeatCount; ++seat) {
        // Equal totals may share or split their ranks. With 10, 10, 8 and 5, each of the first two
        // may be ranked 1 or 2, while the seat with 8 has two ahead and has to be third.
        const auto ahead = std::ranges::count_if(totals, [&](float total) { return total > totals[seat]; });
        EXPECT_GT(Service().GetPlayerRank(seat), ahead);
        EXPECT_LE(Service().GetPlayerRank(seat), ahead + std::ranges::count(totals, totals[seat]));
    }
}

}  // namespace Testing
