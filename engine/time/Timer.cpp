/*
 * Calls functions back after a delay. Register adds a shared State to the run's list, and
 * UpdateAll moves each one on by the time its own clock has passed since the last look. A Timer
 * holds only a weak reference, so the list keeps the state alive. Ending a timer clears its owner,
 * and UpdateAll drops such states after its pass.
 */
#include "engine/time/Timer.h"

#include <algorithm>
#include <vector>

#include "engine/core/Guarded.h"
#include "engine/core/PerRun.h"
#include "engine/time/FrameDemand.h"
#include "engine/time/Time.h"

namespace Engine {

struct Timer::State {
    Owner owner;  // null once the timer has ended
    float duration = 0;
    std::function<void()> onComplete;
    TimerOptions options;
    double lastSeen = 0;
    double elapsed = 0;
    bool paused = false;

    double Now() const { return options.realTime ? Time::UnscaledNow() : Time::Now(); }

    void DemandFrame() const {
        if (!owner || paused) return;
        // What it does with each frame's elapsed time may move something.
        if (options.onUpdate) return FrameDemand::Next();
        FrameDemand::After(duration - elapsed, options.realTime);
    }

    void Update() {
        const double now = Now();
        // The last look moves on even while paused, so that the time of a pause is not added after
        // Resume.
        const double delta = now - std::exchange(lastSeen, now);
        if (!owner || paused) return;

        elapsed += delta;
        const bool due = elapsed + kTimeSlack >= duration;
        // The completing call gets exactly the duration, not the overshoot.
        if (options.onUpdate) Guarded([&] { options.onUpdate(due ? duration : static_cast<float>(elapsed)); });
        // The update callback may have cancelled the timer or destroyed its owner, and then it
        // must not complete.
        if (!due || !owner) return;

        if (options.looped) {
            // Left-over time carries on, but a stall is not made up for with a burst.
            elapsed = elapsed < 2.0 * duration ? elapsed - duration : 0;
        } else {
            // Cleared before the callback, so the timer already counts as finished inside it.
            owner = nullptr;
        }
        FrameDemand::Next();
        if (onComplete) Guarded(onComplete);
    }
};

struct Timer::List {
    std::vector<std::shared_ptr<State>> timers;
};

Timer Timer::Register(Owner owner, float seconds, std::function<void()> onComplete, TimerOptions options) {
    auto state = std::make_shared<State>(State{owner, seconds, std::move(onComplete), std::move(options)});
    // Counting starts at the frame in which the timer is registered; without this the first update
    // would add the whole run so far.
    state->lastSeen = state->Now();
    PerRun<List>().timers.push_back(state);
    Timer timer;
    timer.mState = state;
    return timer;
}

void Timer::CancelAll() {
    for (const auto& timer : PerRun<List>().timers) timer->owner = nullptr;
}

size_t Timer::LiveCount() {
    return std::ranges::count_if(PerRun<List>().timers, [](const auto& timer) { return bool(timer->owner); });
}

void Timer::UpdateAll() {
    auto& timers = PerRun<List>().timers;
    // Callbacks may register timers and so grow the vector, hence the index. The new ones get
    // their first update in the next pass.
    for (size_t i = 0, count = timers.size(); i < count; ++i) timers[i]->Update();
    std::erase_if(timers, [](const auto& timer) { return !timer->owner; });
}

void Timer::DemandFrames() {
    for (const auto& timer : PerRun<List>().timers) timer->DemandFrame();
}

bool Timer::IsRunning() const {
    const auto state = mState.lock();
    return state && state->owner;
}

void Timer::Cancel() {
    if (const auto state = mState.lock()) state->owner = nullptr;
}

void Timer::Pause() {
    if (const auto state = mState.lock()) state->paused = true;
}

void Timer::Resume() {
    if (const auto state = mState.lock()) state->paused = false;
}

}  // namespace Engine
