#pragma once

#include "framework/core/KFEventArgs.h"
#include "game/shell/ProcedureBase.h"

namespace KF::Main {

/// Shows the login form until that asks for the home screen.
class ProcedureLogin : public ProcedureBase {
protected:
    void OnEnter(App::ProcedureOwner& procedureOwner) override;
    void OnLeave(App::ProcedureOwner& procedureOwner, bool isShutdown) override;

private:
    void OnGameStateChange(const KFEventArgs& event);

    Engine::Handle<App::ProcedureOwner> mProcedureOwner;
};

}  // namespace KF::Main
