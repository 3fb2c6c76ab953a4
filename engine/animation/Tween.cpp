/*
 * Forwards calls on a Tween or Sequence to the shared state behind it, if that is still alive. The
 * handle holds a weak reference, so a call on an ended tween does nothing. Setters return a copy
 * of the handle, which allows chaining.
 */
#include "engine/animation/Tween.h"

#include <algorithm>

#include "engine/animation/SequenceState.h"
#include "engine/animation/Tweens.h"

namespace Engine {
namespace {

template <class State = TweenState>
std::shared_ptr<State> LockLiveTween(const std::weak_ptr<TweenState>& reference) {
    // Locking is not enough: a killed tween stays in the TweenList until the next clean-up, so
    // IsAlive is asked too. The cast is unchecked, so whoever asks for a SequenceState must refer
    // to one.
    const auto state = reference.lock();
    return state && state->IsAlive() ? std::static_pointer_cast<State>(state) : nullptr;
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
    if (const auto state = LockLiveTween(mState)) state->mEase = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    // A negative delay counts as none.
    if (const auto state = LockLiveTween(mState)) state->mDelay = std::max(seconds, 0.0f);
    return *this;
}

Tween Tween::SetLoops(int count) const {
    if (const auto state = LockLiveTween(mState)) state->mLoops = count;
    return *this;
}

Tween Tween::SetRealTime() const {
    if (const auto state = LockLiveTween(mState)) state->mRealTime = true;
    return *this;
}

Tween Tween::SetSpeedBased() const {
    if (const auto state = LockLiveTween(mState)) state->mSpeedBased = true;
    return *this;
}

Tween Tween::SetSnapping() const {
    if (const auto state = LockLiveTween(mState)) state->mSnapping = true;
    return *this;
}

Tween Tween::SetKept() const {
    if (const auto state = LockLiveTween(mState)) state->mKept = true;
    return *this;
}

Tween Tween::SetOwner(Owner owner) const {
    if (const auto state = LockLiveTween(mState)) state->mOwner = owner;
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    // There is one slot for each kind of callback, so a later call replaces the earlier one.
    if (const auto state = LockLiveTween(mState)) state->mOnUpdate = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    if (const auto state = LockLiveTween(mState)) state->mOnComplete = std::move(callback);
    return *this;
}

bool Tween::IsActive() const {
    return LockLiveTween(mState) != nullptr;
}

bool Tween::IsPlaying() const {
    const auto state = LockLiveTween(mState);
    // A kept tween is still alive after it completes, hence the test of mFinished.
    return state && !state->mPaused && !state->mFinished;
}

void Tween::Pause() const {
    if (const auto state = LockLiveTween(mState)) state->mPaused = true;
}

void Tween::Play() const {
    if (const auto state = LockLiveTween(mState)) state->mPaused = false;
}

void Tween::Restart() const {
    // A completed tween can be restarted only if it was kept; otherwise it is no longer alive.
    if (const auto state = LockLiveTween(mState)) state->Restart();
}

void Tween::Kill() const {
    if (const auto state = LockLiveTween(mState)) state->Kill();
}

void Tween::Complete() const {
    if (const auto state = LockLiveTween(mState)) state->Complete();
}

Sequence Sequence::Append(const Tween& tween) const {
    // An empty or ended tween adds no part, yet Append still moves the start for the next Join to
    // the end of the time line.
    if (const auto state = LockLiveTween<SequenceState>(mState)) state->Append(tween.mState.lock());
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    if (const auto state = LockLiveTween<SequenceState>(mState)) state->Join(tween.mState.lock());
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    const auto state = LockLiveTween<SequenceState>(mState);
    // The pause is a tween without a callback, bound to the sequence's own target. As a part it
    // merely adds its length.
    return state ? Append(Tweens::Delay(state->Target(), seconds, nullptr)) : *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    const auto state = LockLiveTween<SequenceState>(mState);
    // A part of no length: after 2 s of parts it is called when the sequence reaches 2 s, and it
    // does not move the end.
    return state ? Append(Tweens::Delay(state->Target(), 0, std::move(callback))) : *this;
}

}  // namespace Engine
