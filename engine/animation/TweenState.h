#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>

#include "engine/animation/Ease.h"
#include "engine/core/Handle.h"

namespace Engine {

/// What a Tween refers to: its settings, its clock, its loops and its callbacks. On its own it is a delayed call.
class TweenState {
public:
    TweenState(Owner target, double seconds) : mTarget(target), mOwner(target), mSeconds(std::max(seconds, 0.0)) {}
    virtual ~TweenState() = default;

    bool IsAlive() const { return mTarget && mOwner; }
    bool IsBoundTo(Owner object) const { return IsAlive() && (mTarget == object || mOwner == object); }

    /// Moves on by the time since the last frame.
    void Update();
    /// Tells FrameDemand when it next moves.
    void DemandFrame() const;
    /// Moves forward to a time since its start, calling what is due on the way.
    void Seek(double time);
    /// Back to its start, without callbacks.
    void Rewind();
    void Restart();
    void Complete();
    void Kill();
    /// Kills those of its parts that are bound to the object.
    virtual void KillParts(Owner /*object*/) {}

    /// Hands it from the frame's list to a sequence. Gives the time that it takes there.
    double BecomePart();
    bool IsPart() const { return mIsPart; }

protected:
    /// Changes whenever it is killed, rewound or finished, which a callback may do in the middle of a step.
    uint32_t Run() const { return mRun; }
    bool WasInterrupted(uint32_t run) const { return run != mRun || !IsAlive(); }

    /// Once, when it first moves.
    virtual void ReadStart() {}
    /// A time within one loop.
    virtual void Show(double /*time*/) {}
    virtual void ShowStart() {}

    Owner mTarget;
    Owner mOwner;
    double mSeconds;
    Ease mEase = Ease::OutQuad;
    bool mSpeedBased = false;
    bool mSnapping = false;

private:
    friend class Tween;

    void BeginIfDue();
    bool IsEndless() const { return mLoops < 0 && mSeconds > 0; }
    double Length() const;
    void Finish();

    std::function<void()> mOnUpdate;
    std::function<void()> mOnComplete;
    double mDelay = 0;
    int mLoops = 1;
    bool mRealTime = false;
    bool mKept = false;
    bool mIsPart = false;

    /// What both clocks showed when it was last moved.
    double mSeenScaled = StartingTime(false);
    double mSeenReal = StartingTime(true);
    double mElapsed = 0;
    int64_t mLoopsDone = 0;
    uint32_t mRun = 0;
    bool mBegun = false;
    bool mPaused = false;
    bool mFinished = false;

    static double StartingTime(bool realTime);
};

}  // namespace Engine
