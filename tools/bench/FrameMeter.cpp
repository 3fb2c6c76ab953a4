/*
 * Times a frame function by the processor time of the calling thread, less what the graphics
 * driver took, and gathers the drawing and allocation figures around it. Warm-up frames run first
 * and stay out of every figure, since the starting values are read after them. OwnSecondsOf times
 * one step, and MeasureFrames collects those times and turns them into counters.
 */
#include "tools/bench/FrameMeter.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/render/Rendering.h"
#include "engine/time/CpuTime.h"
#include "tools/bench/Allocations.h"

namespace Bench {
namespace {

constexpr int kWarmUpFrames = 120;

double OwnSecondsOf(const std::function<void()>& step) {
    // Both readings are running totals, so only their difference counts: if a step adds 4 ms to
    // the thread and 1.5 ms to the driver, 2.5 ms are ours.
    const auto ownTime = [] { return Engine::CpuTime::OfThread() - Engine::Rendering::Stats().driverTime; };
    const auto start = ownTime();
    step();
    return std::chrono::duration<double>(ownTime() - start).count();
}

}  // namespace

void MeasureFrames(benchmark::State& state, const std::function<void()>& step) {
    for (int i = 0; i < kWarmUpFrames; ++i) step();
    // Kept as a reference because the same record is read again after each step and after the
    // loop; the two totals below are copied to be subtracted then.
    const Engine::RenderStats& stats = Engine::Rendering::Stats();
    const int64_t drawnBefore = stats.framesDrawn;
    const int64_t paintedBefore = stats.pixelsPainted;
    const auto processBefore = Engine::CpuTime::OfProcess();
    std::vector<double> seconds;
    // The push_back below falls between the two allocation readings, so a vector growing there
    // would be counted as the frame's.
    seconds.reserve(state.max_iterations);
    int drawCalls = 0;
    int64_t allocations = 0;

    for ([[maybe_unused]] auto iteration : state) {
        const int64_t allocatedBefore = AllocationCount();
        seconds.push_back(OwnSecondsOf(step));
        allocations += AllocationCount() - allocatedBefore;
        drawCalls = std::max(drawCalls, stats.drawCalls);
        state.SetIterationTime(seconds.back());
    }

    const std::chrono::duration<double, std::milli> process = Engine::CpuTime::OfProcess() - processBefore;
    std::ranges::sort(seconds);
    const auto perFrame = [](int64_t count) {
        return benchmark::Counter(static_cast<double>(count), benchmark::Counter::kAvgIterations);
    };
    // With an even number of frames this is the upper of the two middle ones: index 150 of 300.
    state.counters["median_ms"] = seconds[seconds.size() / 2] * 1000;
    state.counters["slowest_ms"] = seconds.back() * 1000;
    state.counters["draw_calls"] = drawCalls;
    state.counters["drawn"] = perFrame(stats.framesDrawn - drawnBefore);
    state.counters["pixels"] = perFrame(stats.pixelsPainted - paintedBefore);
    // All threads', the graphics driver's included.
    state.counters["process_ms"] = process.count() / static_cast<double>(seconds.size());
    state.counters["allocations"] = perFrame(allocations);
}

}  // namespace Bench
