#pragma once

#include <ctime>

#include "engine/time/Clock.h"

namespace Desktop {

class SystemClock : public Engine::Clock {
public:
    /// Unlike steady_clock, the boot clock goes on while the machine sleeps.
    std::chrono::nanoseconds Monotonic() const override {
        timespec now{};
        clock_gettime(CLOCK_BOOTTIME, &now);
        return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
    }

    std::chrono::system_clock::time_point UtcNow() const override { return std::chrono::system_clock::now(); }
};

}  // namespace Desktop
