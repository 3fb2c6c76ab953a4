/*
 * Owns the running tweens of the current run and applies updates, kills and completions to them.
 * Parts leave the list at the next clean-up and live on in their sequence, which is why Kill and
 * Complete also go through KillParts.
 */
#include "engine/animation/TweenList.h"

#include <algorithm>

#include "engine/animation/TweenState.h"
#include "engine/animation/Tweens.h"
#include "engine/core/PerRun.h"

namespace Engine {
namespace {

bool RunsByItself(const std::shared_ptr<TweenState>& state) {
    return state->IsAlive() && !state->IsPart();
}

}  // namespace

std::weak_ptr<TweenState> TweenList::Add(std::shared_ptr<TweenState> state) {
    return PerRun<TweenList>().states.emplace_back(std::move(state));
}

void Tweens::Kill(Owner target) {
    for (const auto& state : PerRun<TweenList>().states) {
        if (state->IsBoundTo(target)) state->Kill();
        state->KillParts(target);
    }
}

void Tweens::Complete(Owner target) {
    const auto& states = PerRun<TweenList>().states;
    // Callbacks may add tweens, which can move the vector's storage. So it goes by index, and the
    // count taken first leaves the new ones alone.
    for (size_t i = 0, count = states.size(); i < count; ++i) {
        TweenState& state = *states[i];
        if (state.IsBoundTo(target) && !state.IsPart()) {
            state.Complete();
            // Also ends kept and endless tweens, which Complete leaves alive.
            state.Kill();
        }
        state.KillParts(target);
    }
}

size_t Tweens::LiveCount() {
    return std::ranges::count_if(PerRun<TweenList>().states, RunsByItself);
}

void Tweens::Reserve(size_t count) {
    PerRun<TweenList>().states.reserve(count);
}

void Tweens::UpdateAll() {
    auto& states = PerRun<TweenList>().states;
    // Tweens added by callbacks wait for the next frame.
    for (size_t i = 0, count = states.size(); i < count; ++i) states[i]->Update();
    std::erase_if(states, std::not_fn(RunsByItself));
}

void Tweens::DemandFrames() {
    for (const auto& state : PerRun<TweenList>().states) state->DemandFrame();
}

}  // namespace Engine
