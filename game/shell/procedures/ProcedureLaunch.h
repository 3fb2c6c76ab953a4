#pragma once

#include "game/shell/ProcedureBase.h"

namespace KF::Main {

/// The first procedure: the build's records, the language, the sound settings and the platform's start.
class ProcedureLaunch : public ProcedureBase {
public:
    /// The launch's work, for whichever procedure is the entrance.
    static void SetUp();

protected:
    void OnEnter(App::ProcedureOwner& procedureOwner) override;
    void OnUpdate(App::ProcedureOwner& procedureOwner, float elapseSeconds, float realElapseSeconds) override;
};

}  // namespace KF::Main
