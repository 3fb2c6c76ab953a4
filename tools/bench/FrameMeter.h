#pragma once

#include <functional>

#include <benchmark/benchmark.h>

namespace Bench {

/// Runs `step` once for each iteration, after a warm-up, and reports our own processor time in it: the graphics
/// driver's is left out. The benchmark must use manual time. It also reports the median and the slowest frame, the draw
/// calls, the share of frames that were drawn, the pixels painted and the allocations in each, and the processor time
/// of the whole process in a frame.
void MeasureFrames(benchmark::State& state, const std::function<void()>& step);

}  // namespace Bench
