#pragma once

#include <vector>

namespace Engine {

class Fields;

struct CurveKey {
    float time = 0;
    float value = 0;
    /// The curve's slope as it reaches the key, and as it leaves.
    float inTangent = 0;
    float outTangent = 0;

    void ListFields(Fields& fields);
};

/// A smooth function through keys. Outside them it keeps the nearest key's value; without any it is 0.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<CurveKey> keys);

    static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);

    float Evaluate(float time) const;

    /// In order of time.
    const std::vector<CurveKey>& Keys() const { return mKeys; }
    void MoveKey(size_t index, CurveKey key);

    void ListFields(Fields& fields);

private:
    void Sort();

    std::vector<CurveKey> mKeys;
};

}  // namespace Engine
