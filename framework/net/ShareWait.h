#pragma once

#include "engine/time/Routine.h"

/// Waits that routines share instead of making their own: `co_await ShareWait::ForSeconds(0.5f)`.
namespace KF::ShareWait {

/// A length of time that can be waited for again and again.
struct TimedWait {
    float seconds = 0;
    bool realTime = false;

    operator Engine::Wait() const { return realTime ? Engine::RealSeconds(seconds) : Engine::Seconds(seconds); }
};

const Engine::Wait& EndOfFrame();
const Engine::Wait& FixedStep();
/// The run's one wait of that length in game time.
const TimedWait& ForSeconds(float seconds);
const TimedWait& ForRealtime(float seconds);

}  // namespace KF::ShareWait
