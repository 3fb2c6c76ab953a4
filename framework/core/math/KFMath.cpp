/*
 * Wraps the game's shared random generator for plain and weighted draws, and adds distances,
 * angles and a projection from the screen to the world.
 */
#include "framework/core/math/KFMath.h"

#include <cmath>
#include <numeric>

#include "engine/core/Random.h"
#include "engine/render/Camera.h"

using namespace Engine;

namespace KF::KFMath {
namespace {

template <class Weight>
int PickByWeight(std::span<const Weight> weights) {
    // The draw lies between zero and the total, which must fit the weight's type. For weights 2,
    // 3, 5 a draw of 4 falls to 2, then to -1, so index 1 is picked. A zero weight can't turn the
    // draw negative and is passed over.
    Weight draw = Random::Game().Range(Weight(), std::accumulate(weights.begin(), weights.end(), Weight()));
    for (size_t i = 0; i < weights.size(); ++i) {
        draw -= weights[i];
        if (draw < 0) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

int RandomRange(int iMin, int iMax) {
    return Random::Game().Range(iMin, iMax);
}

int RandomRange(int iMax) {
    return RandomRange(0, iMax);
}

float RandomFloatRange(float iMin, float iMax) {
    return Random::Game().Range(iMin, iMax);
}

float RandomFloatRange(float iMax) {
    return RandomFloatRange(0, iMax);
}

int WeightRandom(std::span<const int> weights) {
    return PickByWeight(weights);
}

int WeightRandom(std::span<const float> weights) {
    return PickByWeight(weights);
}

float Distance(Vec3 p1, Vec3 p2) {
    return glm::distance(p1, p2);
}

float Distance(std::span<const Vec3> points) {
    float length = 0;
    // Starting at 1 gives an empty list or a single point the length 0.
    for (size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
    return length;
}

float Atan2(Vec3 p1, Vec3 p2) {
    return glm::degrees(std::atan2(p2.y - p1.y, p2.x - p1.x));
}

Vec3 GetWorldPos(Vec2 screenPos) {
    const Ray ray = Handle<Camera>(Camera::Main())->ScreenPointToRay(screenPos);
    // The factor brings z to 0: from z = -10 with a direction z of 0.5 it is 20. The ray must not
    // run parallel to the plane.
    return ray.origin + ray.direction * (-ray.origin.z / ray.direction.z);
}

}  // namespace KF::KFMath
