#pragma once

#include <memory>
#include <vector>

#include "app/core/Manager.h"
#include "app/procedure/Fsm.h"

namespace App {

/// Owns the state machines, and updates each once a frame.
class FsmComponent : public Manager {
public:
    /// The machine is idle until its first ChangeState, and lasts as long as this component.
    Fsm& CreateFsm(std::vector<std::unique_ptr<FsmState>> states);

    Stage ShutdownStage() const override { return Stage::Flow; }

protected:
    void OnShutdown() override;

private:
    void OnFrame() override;

    std::vector<std::unique_ptr<Fsm>> mMachines;
};

}  // namespace App
