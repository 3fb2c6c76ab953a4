#pragma once

#include <chrono>

namespace Engine {

/// Where the engine gets the time. The host hands one over at start; nothing else asks the system.
class Clock {
public:
    virtual ~Clock() = default;

    /// Never goes back, and counts the time spent in the background. Its origin is arbitrary.
    virtual std::chrono::nanoseconds Monotonic() const = 0;
    /// The device's calendar clock.
    virtual std::chrono::system_clock::time_point UtcNow() const = 0;
};

/// A clock that moves only when told to, for repeatable runs.
class ManualClock : public Clock {
public:
    static constexpr std::chrono::nanoseconds kFrame{16'666'667};

    explicit ManualClock(std::chrono::system_clock::time_point start) : mStart(start) {}

    void Advance(std::chrono::nanoseconds span) { mElapsed += span; }

    std::chrono::nanoseconds Monotonic() const override { return mElapsed; }
    std::chrono::system_clock::time_point UtcNow() const override { return mStart + mElapsed; }

private:
    std::chrono::system_clock::time_point mStart;
    std::chrono::nanoseconds mElapsed{};
};

}  // namespace Engine
