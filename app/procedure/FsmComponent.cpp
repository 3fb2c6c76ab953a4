/*
 * Drives the machines in the order they were made, both each frame and at shutdown.
 */
#include "app/procedure/FsmComponent.h"

#include "engine/time/Time.h"

namespace App {

ENGINE_COMPONENT(FsmComponent);

Fsm& FsmComponent::CreateFsm(std::vector<std::unique_ptr<FsmState>> states) {
    auto machine = std::make_unique<Fsm>(std::move(states));
    // The reference outlasts growth of the vector, which moves the pointers and not the machines.
    return *mMachines.emplace_back(std::move(machine));
}

void FsmComponent::OnFrame() {
    // By index: a state may make another machine.
    for (size_t i = 0; i < mMachines.size(); ++i)
        mMachines[i]->Update(Engine::Time::Delta(), Engine::Time::UnscaledDelta());
}

void FsmComponent::OnShutdown() {
    // By index here too: a machine made during a state's OnLeave or OnDestroy is shut down in the
    // same pass.
    for (size_t i = 0; i < mMachines.size(); ++i) mMachines[i]->Shutdown();
}

}  // namespace App
