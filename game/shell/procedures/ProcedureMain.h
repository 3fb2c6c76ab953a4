#pragma once

#include "framework/core/KFEventArgs.h"
#include "game/shell/ProcedureBase.h"

namespace KF::Main {

/// The home screen's procedure, from which every game is entered.
class ProcedureMain : public ProcedureBase {
protected:
    void OnEnter(App::ProcedureOwner& procedureOwner) override;
    void OnLeave(App::ProcedureOwner& procedureOwner, bool isShutdown) override;

private:
    void OnGameStateChange(const KFEventArgs& event);
    void EnterRoom(int roomId);

    Engine::Handle<App::ProcedureOwner> mProcedureOwner;
    bool hasTable = false;
};

}  // namespace KF::Main
