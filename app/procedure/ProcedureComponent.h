#pragma once

#include <string>
#include <vector>

#include "app/core/Manager.h"
#include "app/procedure/ProcedureBase.h"

namespace App {

/// Runs the procedures that the scene lists. The entrance is entered late in the first frame, when every component has
/// started; without one, nothing runs.
class ProcedureComponent : public Manager {
public:
    /// The current procedure's class; empty before the start.
    std::string CurrentProcedureName() const { return mMachine ? mMachine->CurrentStateName() : ""; }

    /// Only before the start.
    void SetEntrance(std::string className) { mEntrance = std::move(className); }

    Stage ShutdownStage() const override { return Stage::Flow; }
    void ListFields(Engine::Fields& fields) override;

protected:
    void OnShutdown() override;

private:
    void OnLateFrame() override;

    std::vector<std::string> mProcedureNames;
    std::string mEntrance;
    Engine::Handle<Fsm> mMachine;
};

}  // namespace App
