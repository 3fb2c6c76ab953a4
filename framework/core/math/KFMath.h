#pragma once

#include <functional>
#include <ranges>
#include <span>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "framework/core/data/ListPool.h"

namespace KF {

template <class T>
using PredicateInt = std::function<int(const T&)>;

/// Draws from the game's random generator, and a little geometry.
namespace KFMath {

/// Without `iMax`; `iMin` when they are equal.
int RandomRange(int iMin, int iMax);
int RandomRange(int iMax);
/// With both ends.
float RandomFloatRange(float iMin, float iMax);
float RandomFloatRange(float iMax);

/// An index, each as likely as its weight; -1 when no weight is positive.
int WeightRandom(std::span<const int> weights);
/// Also gives -1, rarely, when the draw equals the total.
int WeightRandom(std::span<const float> weights);

/// Asks for each item's int or float weight once, in order.
template <std::ranges::range Items, class WeightOf>
int WeightRandom(const Items& items, WeightOf weightOf) {
    using Weight = std::remove_cvref_t<std::invoke_result_t<WeightOf, std::ranges::range_reference_t<const Items>>>;
    std::vector<Weight> weights = ListPool::Spawn<Weight>();
    for (const auto& item : items) weights.push_back(std::invoke(weightOf, item));
    const int index = WeightRandom(weights);
    ListPool::Despawn(weights);
    return index;
}

template <class T>
int WeightRandomPI(const std::vector<T>& items, const std::type_identity_t<PredicateInt<T>>& predicate) {
    return WeightRandom(items, std::cref(predicate));
}

float Distance(Engine::Vec3 p1, Engine::Vec3 p2);
/// The length of the line through the points.
float Distance(std::span<const Engine::Vec3> points);
/// The direction from `p1` to `p2` in the x-y plane, in degrees from -180 to 180.
float Atan2(Engine::Vec3 p1, Engine::Vec3 p2);
/// The point of the plane z = 0 that the main camera shows at a screen point.
Engine::Vec3 GetWorldPos(Engine::Vec2 screenPos);

}  // namespace KFMath

namespace WeightRandomUtility {

using KFMath::WeightRandom;
using KFMath::WeightRandomPI;

}  // namespace WeightRandomUtility
}  // namespace KF
