/*
 * Reads the start of a tween once, then writes the eased mix of start and end at each step.
 */
#include "engine/animation/ValueTween.h"

#include "engine/animation/TweenList.h"

namespace Engine {

ValueTween::ValueTween(Owner target, Numbers to, float seconds, Reader read, Writer write)
    : TweenState(target, seconds), mTo(to), mRead(std::move(read)), mWrite(std::move(write)) {}

Tween ValueTween::Launch(std::shared_ptr<TweenState> state) {
    return Tween(TweenList::Add(std::move(state)));
}

void ValueTween::ReadStart() {
    mFrom = mRead();
    // Until here mSeconds holds a speed: a distance of 10 at 4 per second gives 2.5 seconds.
    if (mSpeedBased && mSeconds > 0) mSeconds = glm::distance(mFrom, mTo) / mSeconds;
}

void ValueTween::Show(double time) {
    // The end is taken as it is, without rounding errors, and a length of 0 never reaches the
    // division.
    const Numbers value = time >= mSeconds ? mTo : mFrom + (mTo - mFrom) * Eased(mEase, time / mSeconds);
    mWrite(mSnapping ? glm::round(value) : value);
}

}  // namespace Engine
