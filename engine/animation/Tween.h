#pragma once

#include <functional>
#include <memory>

#include "engine/animation/Ease.h"
#include "engine/core/Handle.h"

namespace Engine {

class TweenState;

/// A change over time, made by the functions of Tweens.h. It first moves in the frame after the one that made it, and
/// ends silently when its target or owner dies. The value only refers to it: dropping it kills nothing, and an empty or
/// ended one ignores every call.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : mState(std::move(state)) {}

    /// OutQuad unless set. A sequence has no ease of its own.
    Tween SetEase(Ease ease) const;
    /// The start value is read when the delay is over.
    Tween SetDelay(float seconds) const;
    /// How often it plays in all, each time from the start value; or kForever.
    Tween SetLoops(int count) const;
    /// Runs on unscaled time.
    Tween SetRealTime() const;
    /// What was given as its seconds is a speed, in units a second.
    Tween SetSpeedBased() const;
    /// Its values are rounded to whole units.
    Tween SetSnapping() const;
    /// Stays after it completes, so that it can be restarted.
    Tween SetKept() const;
    /// It also ends with this owner, such as a Scope.
    Tween SetOwner(Owner owner) const;

    /// After each step, the last one included.
    Tween OnUpdate(std::function<void()> callback) const;
    /// Tweens made in the callback are given the part of the frame that this one did not need.
    Tween OnComplete(std::function<void()> callback) const;

    /// Neither killed nor, unless it is kept, completed.
    bool IsActive() const;
    /// Active, and neither paused nor completed.
    bool IsPlaying() const;

    void Pause() const;
    void Play() const;
    /// Back to the start values of its first run, and plays.
    void Restart() const;
    /// Ends where it stands, without callbacks.
    void Kill() const;
    /// Jumps to its end, with callbacks. An endless one is left as it is.
    void Complete() const;

private:
    friend class Sequence;

    std::weak_ptr<TweenState> mState;
};

/// Tweens, pauses and calls on one time line. A tween is set up before it is added, and then only runs as a part.
class Sequence : public Tween {
public:
    using Tween::Tween;

    /// After everything so far.
    Sequence Append(const Tween& tween) const;
    /// Together with what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;
};

}  // namespace Engine
