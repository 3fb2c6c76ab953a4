/*
 * Starts InitResources on entry and polls a flag, set by its callback, to move on to
 * ProcedurePreload.
 */
#include "game/shell/procedures/ProcedureSplash.h"

#include "app/resource/ResourceComponent.h"
#include "game/services/StatId.h"
#include "game/services/StatisticsService.h"
#include "game/shell/GameEntry.h"
#include "game/shell/procedures/ProcedurePreload.h"

namespace KF::Main {

APP_PROCEDURE(ProcedureSplash);

void ProcedureSplash::OnEnter(App::ProcedureOwner& /*procedureOwner*/) {
    StatisticsService::Instance().OnEvent(StatId::kProcedureSplash, "procedure_splash", 1, false);
    // Cleared before the call, not after: a callback that ran inside InitResources would otherwise
    // have its true overwritten, and OnUpdate would wait forever.
    Complete = false;
    GameEntry::Resource->InitResources(this, [this] { Complete = true; });
}

void ProcedureSplash::OnUpdate(App::ProcedureOwner& procedureOwner, float /*elapseSeconds*/,
                               float /*realElapseSeconds*/) {
    if (Complete) procedureOwner.ChangeState<ProcedurePreload>();
}

}  // namespace KF::Main
