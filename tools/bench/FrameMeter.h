#pragma once

#include <functional>

#include <benchmark/benchmark.h>

namespace Bench {

/// Runs `step` once for each iteration, after a warm-up, and reports our own processor time in it: the graphics
/// driver's is left out. The benchmark must use manual time. It also reports the median and the slowest frame, the draw
/// calls, the share of frames that were drawn and the allocations in each.
void MeasureFrames(benchmark::State& state, const std::function<void()>& step);

}  // namespace Bench
