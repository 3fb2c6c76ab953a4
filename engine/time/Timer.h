#pragma once

#include <functional>
#include <memory>

#include "engine/core/Handle.h"

namespace Engine {

struct TimerOptions {
    /// Called each frame with the seconds elapsed, before a completion.
    std::function<void(float)> onUpdate;
    bool looped = false;
    bool realTime = false;
};

/// A callback after a delay. The value only refers to the timer: dropping it cancels nothing, and an empty or finished
/// one ignores every call.
class Timer {
public:
    Timer() = default;

    /// The timer ends with its owner. It completes at most once a frame.
    static Timer Register(Owner owner, float seconds, std::function<void()> onComplete, TimerOptions options = {});
    static void CancelAll();
    static size_t LiveCount();
    /// For Runtime, once a frame.
    static void UpdateAll();
    /// For Runtime, as a frame ends: tells FrameDemand when a timer next needs one.
    static void DemandFrames();

    /// Neither completed nor cancelled. A paused timer counts.
    bool IsRunning() const;
    void Cancel();
    void Pause();
    void Resume();

private:
    struct State;
    struct List;

    std::weak_ptr<State> mState;
};

}  // namespace Engine
