#pragma once

#include "game/shell/ProcedureBase.h"

namespace KF::Main {

/// Waits for the packaged resources to be available.
class ProcedureSplash : public ProcedureBase {
protected:
    void OnEnter(App::ProcedureOwner& procedureOwner) override;
    void OnUpdate(App::ProcedureOwner& procedureOwner, float elapseSeconds, float realElapseSeconds) override;

private:
    bool Complete = false;
};

}  // namespace KF::Main
