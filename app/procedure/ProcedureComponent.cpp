/*
 * Makes the listed procedures through their factories, late in the first frame that finds an
 * entrance set, and gives them to a new machine of the FsmComponent, which updates it from then
 * on.
 */
#include "app/procedure/ProcedureComponent.h"

#include <fmt/format.h>

#include "app/core/AppError.h"
#include "app/core/Managers.h"
#include "app/procedure/FsmComponent.h"
#include "engine/fields/Fields.h"

namespace App {

ENGINE_COMPONENT(ProcedureComponent);

void ProcedureComponent::ListFields(Engine::Fields& fields) {
    fields("procedures", mProcedureNames);
    fields("entrance", mEntrance);
}

void ProcedureComponent::OnLateFrame() {
    if (mEntrance.empty()) return;
    // Taking the name out of mEntrance makes later frames return above, so the start is tried
    // once, even when an unknown name below throws.
    const std::string entrance = std::exchange(mEntrance, {});

    std::vector<std::unique_ptr<FsmState>> procedures;
    for (const std::string& name : mProcedureNames) {
        const ProcedureBase::Factory factory = ProcedureBase::FactoryOf(name);
        if (!factory) throw AppError(fmt::format("There is no procedure '{}'.", name));
        procedures.push_back(factory());
    }
    mMachine = Managers::Get<FsmComponent>().CreateFsm(std::move(procedures));
    mMachine->ChangeState(entrance);
}

void ProcedureComponent::OnShutdown() {
    // Without an entrance, a late frame that still follows can not start the procedures.
    mEntrance.clear();
    if (mMachine) mMachine->Shutdown();
}

}  // namespace App
