#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Handle.h"

namespace Engine {

/// The points of a frame at which routines go on.
enum class RoutinePhase { FixedStep, Frame, EndOfFrame };

/// What a routine waits for; made by Seconds, NextFrame and the others below.
struct Wait {
    RoutinePhase phase = RoutinePhase::Frame;
    double until = 0;
    bool realTime = false;
    std::function<bool()> condition;
};

/// Every wait takes at least until its phase next comes round.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
Wait NextFrame();
Wait EndOfFrame();
Wait FixedStep();
/// The condition is asked once a frame, from the next frame on.
Wait Until(std::function<bool()> condition);

struct RunningRoutine;

/// A function that runs over several frames: `co_await Seconds(0.05f)`, or `co_await` another Routine.
/// Calling it only builds it; StartRoutine runs it. It takes its arguments by value and is never a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct WaitAwaiter : std::suspend_always {
        Wait wait;
        void await_suspend(Coroutine waiting);
    };

    struct NestedAwaiter : std::suspend_always {
        Coroutine inner;
        Coroutine await_suspend(Coroutine outer) const;
        void await_resume() const;
    };

    struct FinalAwaiter : std::suspend_always {
        std::coroutine_handle<> await_suspend(Coroutine finished) const noexcept;
    };

    struct promise_type {
        RunningRoutine* running = nullptr;
        Coroutine outer;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
        WaitAwaiter await_transform(Wait wait) { return {{}, std::move(wait)}; }
        NestedAwaiter await_transform(const Routine& inner) { return {{}, inner.mCoroutine}; }
    };

    Routine(Routine&& other) noexcept : mCoroutine(std::exchange(other.mCoroutine, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (mCoroutine) mCoroutine.destroy();
    }

private:
    friend struct RunningRoutine;

    explicit Routine(Coroutine coroutine) : mCoroutine(coroutine) {}

    Coroutine mCoroutine;
};

/// Refers to a started routine. An empty or finished one ignores Stop.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : mRunning(std::move(running)) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop();

private:
    std::weak_ptr<RunningRoutine> mRunning;
};

/// Runs the routine up to its first wait at once. It ends with its owner. Components have their own StartRoutine.
RoutineHandle StartRoutine(Owner owner, Routine routine);

size_t LiveRoutineCount();

/// For Runtime, at each phase.
void ResumeRoutines(RoutinePhase phase);
/// For Runtime, as a frame ends: tells FrameDemand when a routine next needs one.
void DemandFramesForRoutines();

}  // namespace Engine
