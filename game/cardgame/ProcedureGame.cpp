/*
 * Runs one stay at the table: OnEnter turns the stored mode number into a game object, OnUpdate
 * drives it while cards are played, and OnLeave clears the table and shuts it down. The game is
 * shared with GameService, which is given it before the game itself starts. The way out is a
 * notification, answered by a change to ProcedureMain.
 */
#include "game/cardgame/ProcedureGame.h"

#include "engine/time/FrameDemand.h"
#include "framework/core/KFNotification.h"
#include "game/Constant.h"
#include "game/cardgame/GamePrepareService.h"
#include "game/cardgame/GameService.h"
#include "game/cardgame/modes/OnlineGame.h"
#include "game/cardgame/modes/SuperEightGame.h"
#include "game/shell/UiManager.h"
#include "game/shell/procedures/ProcedureMain.h"

namespace KF::Main {
namespace {

// None and numbers outside the enum give null, and the procedure then runs without a game.
std::shared_ptr<GameBase> MakeGameOfMode(GameMode mode) {
    switch (mode) {
        case GameMode::GM_Local: return std::make_shared<LocalGame>();
        case GameMode::GM_Online: return std::make_shared<OnlineGame>();
        case GameMode::GM_Challenge: return std::make_shared<SuperEightGame>();
        default: return nullptr;
    }
}

}  // namespace

APP_PROCEDURE(ProcedureGame);

void ProcedureGame::OnEnter(App::ProcedureOwner& procedureOwner) {
    ProcedureBase::OnEnter(procedureOwner);
    // Kept because OnGameStateChange gets only the event and needs the owner to change state.
    mProcedureOwner = procedureOwner;
    KFNotification::AddNotification(Notification::EventId_ProcedureState, this, &ProcedureGame::OnGameStateChange);

    const auto mode = static_cast<GameMode>(procedureOwner.GetData<int>("GameMode"));
    mCurrentGame = MakeGameOfMode(mode);
    if (!mCurrentGame) return;
    GameService::Instance().OnEnter(mCurrentGame);
    mCurrentGame->OnEnter(mode);
}

void ProcedureGame::OnUpdate(App::ProcedureOwner& procedureOwner, float elapseSeconds, float realElapseSeconds) {
    ProcedureBase::OnUpdate(procedureOwner, elapseSeconds, realElapseSeconds);
    // In the other states, bidding included, the game gets no Update and no extra frame is asked
    // for here.
    if (mCurrentGame && mCurrentGame->GetGameState() == GameState::GS_Play) {
        mCurrentGame->Update(elapseSeconds, realElapseSeconds);
        // The computer players and the turn's clock count the time.
        Engine::FrameDemand::Next();
    }
}

void ProcedureGame::OnLeave(App::ProcedureOwner& procedureOwner, bool isShutdown) {
    ProcedureBase::OnLeave(procedureOwner, isShutdown);
    KFNotification::RemoveNotification(Notification::EventId_ProcedureState, this, &ProcedureGame::OnGameStateChange);

    PushTableEvent(Notification::GTE_ResetData);
    GamePrepareService::Instance().Cancel();
    for (const UIFormId form : {UIFormId::OnlinePrepareForm, UIFormId::GameForm, UIFormId::GameCardRecord}) {
        UiManager::Instance().CloseForm(form);
    }
    // The move empties the member first, so nothing that runs during Shutdown finds the game
    // through this procedure, while the local pointer keeps it alive until the call returns.
    if (const std::shared_ptr<GameBase> game = std::move(mCurrentGame)) game->Shutdown(false);
    GameService::Instance().OverrideRoundNumPerGame = 0;
}

void ProcedureGame::OnGameStateChange(const KFEventArgs& event) {
    if (event.EventType == Notification::ProcedureStateMain) mProcedureOwner->ChangeState<ProcedureMain>();
}

}  // namespace KF::Main
