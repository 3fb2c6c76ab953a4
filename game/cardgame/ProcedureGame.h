#pragma once

#include <memory>

#include "engine/core/Handle.h"
#include "game/shell/ProcedureBase.h"

namespace KF {
class KFEventArgs;
}

namespace KF::Main {

class GameBase;

/// The time at the table, from the choice of a room to the way home. It makes the game of the mode that the main
/// procedure has left in the state machine's data, and takes it down again.
class ProcedureGame : public ProcedureBase {
protected:
    void OnEnter(App::ProcedureOwner& procedureOwner) override;
    void OnUpdate(App::ProcedureOwner& procedureOwner, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(App::ProcedureOwner& procedureOwner, bool isShutdown) override;

private:
    void OnGameStateChange(const KFEventArgs& event);

    std::shared_ptr<GameBase> mCurrentGame;
    Engine::Handle<App::ProcedureOwner> mProcedureOwner;
};

}  // namespace KF::Main
