/*
 * Samples the curve at even steps of its parameter and adds up the distances, so that At can turn
 * a share of the length back into a place on the curve.
 */
#include "engine/animation/SplinePath.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

SplinePath::SplinePath(std::vector<Vec3> points) : mPoints(std::move(points)), mLengths{0} {
    if (mPoints.empty()) throw std::invalid_argument("A path needs at least one point.");
    Vec3 last = mPoints.front();
    for (size_t step = 1; step <= (mPoints.size() - 1) * kStepsPerSegment; ++step) {
        const Vec3 point = OnCurve(static_cast<float>(step) / kStepsPerSegment);
        mLengths.push_back(mLengths.back() + glm::distance(last, point));
        last = point;
    }
}

Vec3 SplinePath::At(double share) const {
    if (share <= 0) return mPoints.front();
    const float length = static_cast<float>(share) * mLengths.back();
    // The first step strictly beyond the length, so the division below is never by zero, even
    // where points coincide. A single point has no such step and gives itself.
    const auto next = std::ranges::upper_bound(mLengths, length);
    if (next == mLengths.end()) return mPoints.back();

    const auto last = std::prev(next);
    // With lengths 0, 2, 6 and a length of 3, the step is 1 + 1 / 4 = 1.25, which is place 0.125.
    const float step = static_cast<float>(last - mLengths.begin()) + (length - *last) / (*next - *last);
    return OnCurve(step / kStepsPerSegment);
}

Vec3 SplinePath::OnCurve(float place) const {
    const int segment = static_cast<int>(place);
    const auto point = [&](int offset) {
        // Beyond either end, the end point stands in for the missing neighbour.
        return mPoints[std::clamp(segment + offset, 0, static_cast<int>(mPoints.size()) - 1)];
    };
    const Vec3 before = point(-1);
    const Vec3 from = point(0);
    const Vec3 to = point(1);
    const Vec3 after = point(2);
    const float t = place - static_cast<float>(segment);
    const Vec3 square = 2.0f * before - 5.0f * from + 4.0f * to - after;
    const Vec3 cube = 3.0f * (from - to) + after - before;
    return from + 0.5f * t * (to - before + t * (square + t * cube));
}

}  // namespace Engine
