/*
 * Takes a set of states through their life: OnInit for each on construction, OnEnter and OnLeave
 * around each stay as the current state, OnUpdate in between, and OnDestroy for each at shutdown.
 */
#include "app/procedure/Fsm.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/core/AppError.h"
#include "engine/core/Guarded.h"
#include "engine/core/TypeName.h"

namespace App {

using namespace Engine;

namespace {

std::string StateName(const FsmState& state) {
    return TypeName(typeid(state));
}

}  // namespace

Fsm::Fsm(std::vector<std::unique_ptr<FsmState>> states) : mStates(std::move(states)) {
    for (const auto& state : mStates) Guarded([&] { state->OnInit(*this); });
}

std::string Fsm::CurrentStateName() const {
    return mCurrent ? StateName(*mCurrent) : "";
}

void Fsm::ChangeState(const std::type_info& state) {
    ChangeState(TypeName(state));
}

void Fsm::ChangeState(std::string_view className) {
    if (mIsShutDown) return;
    const auto next = std::ranges::find(mStates, className, [](const auto& state) { return StateName(*state); });
    if (next == mStates.end()) throw AppError(fmt::format("The state machine has no state '{}'.", className));

    // No state is current while one leaves, so that a change made from OnLeave does not leave it twice.
    while (FsmState* leaving = std::exchange(mCurrent, nullptr)) Guarded([&] { leaving->OnLeave(*this, false); });
    // If A's OnLeave, on the way to B, changes to C, then C is entered within that call, the loop
    // above leaves it again, and B ends up current. Setting mCurrent before OnEnter lets the new
    // state change on from there and be left in its turn.
    mCurrent = next->get();
    Guarded([&] { mCurrent->OnEnter(*this); });
}

void Fsm::Update(float elapseSeconds, float realElapseSeconds) {
    if (mCurrent) Guarded([&] { mCurrent->OnUpdate(*this, elapseSeconds, realElapseSeconds); });
}

void Fsm::Shutdown() {
    // Set before any callback, so that a ChangeState made from OnLeave or OnDestroy returns
    // without effect and a second Shutdown does nothing.
    if (std::exchange(mIsShutDown, true)) return;
    if (FsmState* leaving = std::exchange(mCurrent, nullptr)) Guarded([&] { leaving->OnLeave(*this, true); });
    for (const auto& state : mStates) Guarded([&] { state->OnDestroy(*this); });
}

}  // namespace App
