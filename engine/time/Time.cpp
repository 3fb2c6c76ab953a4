/*
 * Keeps the run's clocks. BeginFrame reads the host's clock once and moves both scaled and
 * unscaled time, which then stand still until the next frame; SinceStartup alone reads the clock
 * anew. TakeFixedStep lets fixed time catch up with scaled time, one step per call. Start must
 * come first, since the other real times count from it.
 */
#include "engine/time/Time.h"

#include <algorithm>

#include "engine/core/Environment.h"
#include "engine/core/PerRun.h"

namespace Engine {
namespace {

constexpr double kLongestFrame = 1.0 / 3;

struct TimeState {
    std::chrono::nanoseconds start{};
    double now = 0;
    double unscaledNow = 0;
    double fixedNow = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    int64_t frameCount = 0;
};

}  // namespace

float Time::Delta() {
    return PerRun<TimeState>().delta;
}

float Time::UnscaledDelta() {
    return PerRun<TimeState>().unscaledDelta;
}

double Time::Now() {
    return PerRun<TimeState>().now;
}

double Time::UnscaledNow() {
    return PerRun<TimeState>().unscaledNow;
}

double Time::SinceStartup() {
    return std::chrono::duration<double>(Host().clock->Monotonic() - PerRun<TimeState>().start).count();
}

int64_t Time::FrameCount() {
    return PerRun<TimeState>().frameCount;
}

float Time::Scale() {
    return PerRun<TimeState>().scale;
}

void Time::SetScale(float scale) {
    // A negative scale becomes 0, so game time can stop but not run backwards.
    PerRun<TimeState>().scale = std::max(scale, 0.0f);
}

std::chrono::system_clock::time_point Time::UtcNow() {
    return Host().clock->UtcNow();
}

void Time::Start() {
    PerRun<TimeState>() = {.start = Host().clock->Monotonic()};
}

void Time::BeginFrame() {
    TimeState& time = PerRun<TimeState>();
    const double real = SinceStartup() - time.unscaledNow;
    // Only game time is capped. After a stall of 1 s at scale 1, unscaled time moves by 1 s and
    // scaled time by 1/3 s.
    const double scaled = std::min(real, kLongestFrame) * time.scale;
    time.unscaledNow += real;
    time.unscaledDelta = static_cast<float>(real);
    time.now += scaled;
    time.delta = static_cast<float>(scaled);
    ++time.frameCount;
}

bool Time::TakeFixedStep() {
    TimeState& time = PerRun<TimeState>();
    // What is left over stays for later frames: 0.05 s of game time yields two steps of 0.02 s and
    // leaves 0.01 s.
    if (time.fixedNow + kFixedDelta > time.now) return false;
    time.fixedNow += kFixedDelta;
    return true;
}

}  // namespace Engine
