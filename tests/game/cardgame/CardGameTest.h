#pragma once

#include <any>
#include <map>
#include <string>
#include <vector>

#include "app/procedure/Fsm.h"
#include "framework/core/KFEventArgs.h"
#include "game/cardgame/GameService.h"
#include "game/shell/UiManager.h"
#include "tests/support/FrameworkTest.h"
#include "tests/support/RecordingShell.h"

namespace Testing {

/// Answers the game as the table and the in-game screen do, at their pace, and fails the test on any play that breaks
/// the rules.
class ScriptedViews : public Engine::Object {
public:
    ScriptedViews();

    /// For each frame: the human confirms a bid of three as soon as the bid screen is open.
    void Update();
    /// What the in-game screen does on GameNewGame.
    void RestartGame();
    int Count(const std::string& key) const { return static_cast<int>(std::ranges::count(mKeys, key)); }

    /// Whether the human plays the first of the legal cards on being shown them.
    bool mHumanPlays = true;
    std::vector<std::string> mKeys;
    std::map<std::string, std::any> mLastPayload;
    /// The bids and tricks of each finished deal, as they were seen here.
    std::vector<KF::Main::PerSeat<int>> mBidsSeen;
    std::vector<KF::Main::PerSeat<int>> mTricksSeen;

private:
    void OnEvent(const KF::KFEventArgs& event);
    void OnDealStart();
    void OnBid(KF::Main::SeatValue bid);
    void OnCardPlayed(KF::Main::SeatValue play);
    void OnTrickOver(int winner);

    std::vector<KF::Main::HandCards> mHands;
    std::vector<int> mTrick;
    int mNextSeat = 0;
    KF::Main::PerSeat<int> mBids{};
    KF::Main::PerSeat<int> mTricks{};
};

/// The game procedure on the real tables and services. Every form is blank, and ScriptedViews answers for the screens.
class CardGameTest : public FrameworkTest {
protected:
    void Configure(Engine::Environment& environment) override;
    void Populate() override;

    /// Enters the room, and deals as the in-game screen would.
    void StartGame(int roomId = kLocalRoom);
    void EnterRoom(int roomId);
    void GoHome();
    void RunUntil(const std::function<bool()>& done);
    void RunToEnd();
    void RunToHumanTurn(int trick = 0);
    /// The finished game's scores and ranks are those of the bids and tricks that the views saw.
    void ExpectSoundGame(int deals);

    static KF::Main::GameService& Service() { return KF::Main::GameService::Instance(); }
    static KF::Main::GameBase& Game() { return Service().CurGame(); }
    static KF::Main::UiManager& Ui() { return KF::Main::UiManager::Instance(); }

    static const std::any& OpenedWith(KF::Main::UIFormId form);

    static constexpr int kLocalRoom = 0;
    static constexpr int kOnlineRoom = 1;
    static constexpr int kChallengeRoom = KF::Main::GameService::DailyChallengeId;

    std::shared_ptr<RecordingShell> mShell = std::make_shared<RecordingShell>();
    std::unique_ptr<ScriptedViews> mViews;

private:
    void LoadTables();
    static void AddBlankForms();

    Engine::Handle<App::Fsm> mProcedures;
};

}  // namespace Testing
