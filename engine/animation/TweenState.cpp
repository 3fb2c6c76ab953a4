/*
 * Moves a tween along its time line: Update adds the frame's time, and Seek turns the total into
 * delay, finished rounds and a place in the current round. Callbacks may kill or restart the very
 * tween that calls them, so mRun changes at every such event and Seek stops when it no longer
 * matches.
 */
#include "engine/animation/TweenState.h"

#include <algorithm>
#include <typeinfo>
#include <utility>

#include "engine/core/Guarded.h"
#include "engine/core/PerRun.h"
#include "engine/time/FrameDemand.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {

/// While a completion callback runs: how long ago, on its tween's clock, that tween really ended.
struct LeftOverTime {
    double seconds = 0;
    bool realTime = false;
};

}  // namespace

double TweenState::StartingTime(bool realTime) {
    const LeftOverTime& leftOver = PerRun<LeftOverTime>();
    // A tween that really ended 0.01 s ago lets its successor start at 4.99 instead of 5, provided
    // both run on the same clock.
    return (realTime ? Time::UnscaledNow() : Time::Now()) - (leftOver.realTime == realTime ? leftOver.seconds : 0);
}

void TweenState::Update() {
    // Both clocks are noted before the return below, so a paused tween does not catch up on the
    // pause later.
    const double scaled = Time::Now() - std::exchange(mSeenScaled, Time::Now());
    const double real = Time::UnscaledNow() - std::exchange(mSeenReal, Time::UnscaledNow());
    // No real time has passed for one that was made earlier in this frame.
    if (mIsPart || mPaused || mFinished || real <= 0) return;

    mElapsed += mRealTime ? real : scaled;
    if (!Guarded([this] { Seek(mElapsed); })) Kill();
}

void TweenState::DemandFrame() const {
    if (mIsPart || mPaused || mFinished || !IsAlive()) return;
    // A delayed call on its own shows nothing on the way.
    const bool onlyCalls = typeid(*this) == typeid(TweenState) && !mOnUpdate;
    FrameDemand::After((onlyCalls ? Length() : mDelay) - mElapsed, mRealTime);
}

void TweenState::Seek(double time) {
    if (mFinished || !IsAlive() || time + kTimeSlack < mDelay) return;
    BeginIfDue();
    const uint32_t run = mRun;
    time -= mDelay;

    // After a long stall an endless loop does not replay what it missed.
    if (IsEndless()) mLoopsDone = std::max(mLoopsDone, static_cast<int64_t>(time / mSeconds) - 1);
    bool atEnd = false;
    // With rounds of 2 s, 3 loops and a time of 5, it shows the end at 2 and at 4, then 1 s into
    // the third round.
    while (!atEnd && time + kTimeSlack >= static_cast<double>(mLoopsDone + 1) * mSeconds) {
        Show(mSeconds);
        if (WasInterrupted(run)) return;
        atEnd = ++mLoopsDone >= mLoops && !IsEndless();
        if (!atEnd) ShowStart();
    }
    if (!atEnd && !WasInterrupted(run)) Show(time - static_cast<double>(mLoopsDone) * mSeconds);
    if (mOnUpdate && !WasInterrupted(run)) Guarded(mOnUpdate);
    if (atEnd && !WasInterrupted(run)) Finish();
}

void TweenState::Finish() {
    mFinished = true;
    ++mRun;
    // Killed before the callback, which thus finds it ended. A part stays alive, as its sequence
    // may rewind it.
    if (!mKept && !mIsPart) Kill();
    if (!mOnComplete) return;

    LeftOverTime& leftOver = PerRun<LeftOverTime>();
    // The outer value is put back afterwards, because a callback can complete another tween.
    const LeftOverTime outer = std::exchange(leftOver, {std::max(mElapsed - Length(), 0.0), mRealTime});
    Guarded(mOnComplete);
    leftOver = outer;
}

void TweenState::Rewind() {
    ++mRun;
    mElapsed = 0;
    mLoopsDone = 0;
    mFinished = false;
    // Before the start value has been read there is nothing to go back to.
    if (mBegun && IsAlive()) ShowStart();
}

void TweenState::Restart() {
    mPaused = false;
    mSeenScaled = StartingTime(false);
    mSeenReal = StartingTime(true);
    Rewind();
}

void TweenState::Complete() {
    if (IsEndless()) return;
    // A speed-based tween has its length only once it has begun, so this comes before Length.
    BeginIfDue();
    Seek(Length());
}

void TweenState::Kill() {
    // Without a target it counts as dead; the list drops it later, so killing during an update is
    // possible.
    mTarget = nullptr;
    ++mRun;
}

double TweenState::BecomePart() {
    mIsPart = true;
    // An endless part would leave the sequence without a length, so it plays once.
    mLoops = std::max(mLoops, 1);
    if (mSpeedBased) BeginIfDue();
    return Length();
}

void TweenState::BeginIfDue() {
    if (!std::exchange(mBegun, true)) ReadStart();
}

double TweenState::Length() const {
    // A delay of 0.5 and 3 loops of 2 s make 6.5. An endless tween counts one round.
    return mDelay + mSeconds * std::max(mLoops, 1);
}

}  // namespace Engine
