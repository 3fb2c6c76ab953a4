#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// A Catmull-Rom curve through points, measured so that it can be walked at an even pace.
class SplinePath {
public:
    /// At least one point.
    explicit SplinePath(std::vector<Vec3> points);

    /// The point at a share of the curve's length; exactly the first and the last at 0 and 1.
    Vec3 At(double share) const;

private:
    static constexpr int kStepsPerSegment = 10;

    /// A whole `place` is that point's index.
    Vec3 OnCurve(float place) const;

    std::vector<Vec3> mPoints;
    /// From the start to each step.
    std::vector<float> mLengths;
};

}  // namespace Engine
