#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace Engine {

/// A generator with our own range functions, so that a seed gives the same run with every standard library.
class Random {
public:
    explicit Random(uint64_t seed) : mState(seed) {}

    /// The generator that game code draws from.
    static Random& Game();
    /// A separate stream for effects, so that what is on the screen never changes a deal.
    static Random& Effects();

    uint64_t Next();
    /// From `min` up to, but without, `max`; `min` when they are equal. With `max` below `min` it counts down.
    int Range(int min, int max);
    /// Both ends are included.
    float Range(float min, float max);
    Vec2 InsideUnitCircle();

private:
    uint64_t mState;
};

}  // namespace Engine
