/*
 * Runs coroutines over many frames. StartRoutine puts a routine in the run's list and resumes it
 * up to its first wait; from then on ResumeRoutines goes through the list at each phase and
 * resumes what is due. Awaiting a Wait records it in the RunningRoutine, while awaiting another
 * Routine passes control straight into that one and back when it ends. A null owner marks a
 * routine as ended, and the list lets go of it only after a pass.
 */
#include "engine/time/Routine.h"

#include <algorithm>
#include <vector>

#include "engine/core/Guarded.h"
#include "engine/core/PerRun.h"
#include "engine/time/FrameDemand.h"
#include "engine/time/Time.h"

namespace Engine {

struct RunningRoutine {
    RunningRoutine(Owner routineOwner, Routine routine)
        : owner(routineOwner), outermost(std::move(routine)), innermost(outermost.mCoroutine) {
        // The coroutine keeps this raw pointer, so the object must stay at one address; the list
        // holds it by shared_ptr.
        innermost.promise().running = this;
    }

    bool IsDue(RoutinePhase phase) const {
        if (!owner || wait.phase != phase) return false;
        if (phase != RoutinePhase::Frame) return true;
        const double now = wait.realTime ? Time::UnscaledNow() : Time::Now();
        // The frame count keeps a wait begun in this frame from ending in it, even with `until`
        // already past. A condition is asked last, once the other tests hold.
        return Time::FrameCount() > waitingSince && now + kTimeSlack >= wait.until &&
               (!wait.condition || wait.condition());
    }

    void DemandFrame() const {
        if (!owner) return;
        // A condition may turn true in any frame, and the other phases come with every frame or fixed step.
        if (wait.phase != RoutinePhase::Frame || wait.condition) return FrameDemand::Next();
        const double now = wait.realTime ? Time::UnscaledNow() : Time::Now();
        // A deadline that has passed, such as the 0 of NextFrame, gives no positive span and so
        // asks for the next frame.
        FrameDemand::After(wait.until - now, wait.realTime);
    }

    void Resume() {
        FrameDemand::Next();
        innermost.resume();
        // Only the outermost routine's end counts. When a nested one ends, its caller goes on
        // within the same resume.
        if (!outermost.mCoroutine.done()) return;
        owner = nullptr;
        if (const auto& failure = outermost.mCoroutine.promise().failure)
            Guarded([&] { std::rethrow_exception(failure); });
    }

    Owner owner;  // null once the routine has ended
    Routine outermost;
    Routine::Coroutine innermost;
    Wait wait;
    int64_t waitingSince = 0;
};

namespace {

struct RoutineList {
    std::vector<std::shared_ptr<RunningRoutine>> routines;
};

}  // namespace

Wait Seconds(float seconds) {
    // The deadline is fixed when this is called, not when it is awaited, and counts from the start
    // of the frame.
    return {.until = Time::Now() + seconds};
}

Wait RealSeconds(float seconds) {
    return {.until = Time::UnscaledNow() + seconds, .realTime = true};
}

Wait NextFrame() {
    return {};
}

Wait EndOfFrame() {
    return {.phase = RoutinePhase::EndOfFrame};
}

Wait FixedStep() {
    return {.phase = RoutinePhase::FixedStep};
}

Wait Until(std::function<bool()> condition) {
    return {.condition = std::move(condition)};
}

void Routine::WaitAwaiter::await_suspend(Coroutine waiting) {
    RunningRoutine& running = *waiting.promise().running;
    // The innermost coroutine is the one to resume later; its callers stay suspended until it
    // finishes.
    running.innermost = waiting;
    running.wait = std::move(wait);
    running.waitingSince = Time::FrameCount();
}

Routine::Coroutine Routine::NestedAwaiter::await_suspend(Coroutine outer) const {
    // The nested routine shares its caller's RunningRoutine, so its waits land in the same place.
    // Returning its handle starts it at once.
    inner.promise().running = outer.promise().running;
    inner.promise().outer = outer;
    return inner;
}

void Routine::NestedAwaiter::await_resume() const {
    // A nested routine's exception comes out of the caller's co_await, where the caller can catch
    // it.
    if (inner.promise().failure) std::rethrow_exception(inner.promise().failure);
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Coroutine finished) const noexcept {
    if (finished.promise().outer) return finished.promise().outer;
    // With no caller to go on with, control returns to RunningRoutine::Resume, which finds the
    // coroutine done.
    return std::noop_coroutine();
}

void DemandFramesForRoutines() {
    for (const auto& running : PerRun<RoutineList>().routines) running->DemandFrame();
}

bool RoutineHandle::IsRunning() const {
    const auto running = mRunning.lock();
    return running && running->owner;
}

void RoutineHandle::Stop() {
    if (const auto running = mRunning.lock()) running->owner = nullptr;
}

RoutineHandle StartRoutine(Owner owner, Routine routine) {
    if (!owner) return {};
    const auto running = std::make_shared<RunningRoutine>(owner, std::move(routine));
    PerRun<RoutineList>().routines.push_back(running);
    running->Resume();
    return RoutineHandle(running);
}

size_t LiveRoutineCount() {
    return std::ranges::count_if(PerRun<RoutineList>().routines,
                                 [](const auto& running) { return bool(running->owner); });
}

void ResumeRoutines(RoutinePhase phase) {
    auto& routines = PerRun<RoutineList>().routines;
    // A resumed routine may start others and so grow the vector. The index stays good, and the
    // count taken beforehand leaves the new ones for a later pass.
    for (size_t i = 0, count = routines.size(); i < count; ++i) {
        RunningRoutine& running = *routines[i];
        const bool ok = Guarded([&] {
            if (running.IsDue(phase)) running.Resume();
        });
        // An exception that gets this far, for example from a condition, ends the routine.
        if (!ok) running.owner = nullptr;
    }
    // Stop only clears the owner, so a routine that stops itself is not destroyed while it is
    // still running.
    std::erase_if(routines, [](const auto& running) { return !running->owner; });
}

}  // namespace Engine
