/*
 * Derives two separate streams from the host's seed and shapes their 64-bit output into ranges and
 * points. The streams start afresh with each run.
 */
#include "engine/core/Random.h"

#include <cmath>

#include "engine/core/Environment.h"
#include "engine/core/PerRun.h"

namespace Engine {
namespace {

struct Generators {
    // Members are initialised in this order, so moving one would change what a given seed
    // produces.
    Random seeds{Host().seed};
    Random game{seeds.Next()};
    Random effects{seeds.Next()};
};

}  // namespace

Random& Random::Game() {
    return PerRun<Generators>().game;
}

Random& Random::Effects() {
    return PerRun<Generators>().effects;
}

// SplitMix64.
uint64_t Random::Next() {
    uint64_t z = mState += 0x9E3779B97F4A7C15;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
    return z ^ (z >> 31);
}

int Random::Range(int min, int max) {
    if (min == max) return min;
    // Widened first, because max - min can overflow an int. Range(5, 2) spans 3 and gives 5, 4 or
    // 3.
    const auto step = static_cast<int64_t>(Next() % static_cast<uint64_t>(std::abs(int64_t{max} - min)));
    return static_cast<int>(min < max ? min + step : min - step);
}

float Random::Range(float min, float max) {
    constexpr uint64_t kSteps = (1 << 24) - 1;
    // The top 24 bits, which a float holds exactly.
    return std::lerp(min, max, static_cast<float>(Next() >> 40) / kSteps);
}

Vec2 Random::InsideUnitCircle() {
    while (true) {
        // Points in the square but outside the circle are drawn again, which keeps the spread
        // even.
        const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

}  // namespace Engine
