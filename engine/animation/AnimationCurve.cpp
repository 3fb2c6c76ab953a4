/*
 * Evaluates a curve by finding the two keys around a time and blending their values and slopes.
 * The search relies on mKeys being in order of time, so whatever changes the keys sorts them
 * again.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>

#include "engine/fields/Fields.h"

namespace Engine {

void CurveKey::ListFields(Fields& fields) {
    fields("time", time);
    fields("value", value);
    fields("inTangent", inTangent);
    fields("outTangent", outTangent);
}

AnimationCurve::AnimationCurve(std::vector<CurveKey> keys) : mKeys(std::move(keys)) {
    Sort();
}

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
    // Two keys at one time would divide by zero, so their slope is 0.
    const float slope = endTime == startTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return AnimationCurve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

float AnimationCurve::Evaluate(float time) const {
    if (mKeys.empty()) return 0;
    // The first key strictly later than the time, so the span is above zero, and of several keys
    // at one time the last one counts.
    const auto next = std::ranges::upper_bound(mKeys, time, {}, &CurveKey::time);
    if (next == mKeys.begin()) return next->value;
    const CurveKey& last = *std::prev(next);
    if (next == mKeys.end()) return last.value;

    // Cubic Hermite.
    const float span = next->time - last.time;
    const float t = (time - last.time) / span;
    const float rest = 1 - t;
    // Slopes are per unit of time, hence the factor span. Linear(0, 0, 2, 4) at 0.5 gives 0.625 +
    // 0.375 = 1.
    return last.value + (next->value - last.value) * t * t * (3 - 2 * t) +
           span * t * rest * (last.outTangent * rest - next->inTangent * t);
}

void AnimationCurve::MoveKey(size_t index, CurveKey key) {
    // Throws for a bad index. Sorting may then move the key to another index.
    mKeys.at(index) = key;
    Sort();
}

void AnimationCurve::ListFields(Fields& fields) {
    fields("keys", mKeys);
    Sort();
}

void AnimationCurve::Sort() {
    std::ranges::stable_sort(mKeys, {}, &CurveKey::time);
}

}  // namespace Engine
