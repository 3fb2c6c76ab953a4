#include "engine/time/FrameDemand.h"

#include <algorithm>
#include <limits>

#include "engine/core/PerRun.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {

struct Demand {
    /// A run starts busy.
    int64_t lastBusyFrame = 0;
    /// In unscaled time, the earliest moment that something is due.
    double due = std::numeric_limits<double>::infinity();
};

}  // namespace

void FrameDemand::Next() {
    PerRun<Demand>().lastBusyFrame = Time::FrameCount();
}

void FrameDemand::After(double seconds, bool realTime) {
    if (seconds <= 0) return Next();
    // Without game time passing, nothing on its clock comes due.
    if (!realTime && Time::Scale() <= 0) return;
    Demand& demand = PerRun<Demand>();
    demand.due = std::min(demand.due, Time::UnscaledNow() + (realTime ? seconds : seconds / Time::Scale()));
}

void FrameDemand::BeginFrame() {
    PerRun<Demand>().due = std::numeric_limits<double>::infinity();
}

double FrameDemand::QuietSeconds() {
    if (Time::FrameCount() - PerRun<Demand>().lastBusyFrame < kSettlingFrames) return 0;
    return QuietSecondsUnseen(kLongestQuiet);
}

double FrameDemand::QuietSecondsUnseen(double rest) {
    const double wake = std::min(PerRun<Demand>().due, Time::UnscaledNow() + std::min(rest, kLongestQuiet));
    return std::max(wake - Time::SinceStartup(), 0.0);
}

}  // namespace Engine
