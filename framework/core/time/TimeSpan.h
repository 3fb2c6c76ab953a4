#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace KF {

/// A signed length of time, in ticks of 100 nanoseconds.
class TimeSpan {
public:
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : mTicks(ticks) {}

    // These round to whole milliseconds, and throw std::out_of_range beyond ten thousand years.
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1000); }
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }

    constexpr int64_t Ticks() const { return mTicks; }

    // The parts as a clock shows them; each has the sign of the whole.
    int Days() const { return static_cast<int>(mTicks / kTicksPerDay); }
    int Hours() const { return static_cast<int>(mTicks / kTicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(mTicks / kTicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(mTicks / kTicksPerSecond % 60); }
    int Milliseconds() const { return static_cast<int>(mTicks / kTicksPerMillisecond % 1000); }

    double TotalDays() const { return In(kTicksPerDay); }
    double TotalHours() const { return In(kTicksPerHour); }
    double TotalMinutes() const { return In(kTicksPerMinute); }
    double TotalSeconds() const { return In(kTicksPerSecond); }
    double TotalMilliseconds() const { return In(kTicksPerMillisecond); }

    /// By a pattern of d, h, m, s and f such as `mm\:ss`, which shows no sign; without one, [-][d.]hh:mm:ss[.fffffff].
    std::string ToString(std::string_view pattern = {}) const;

    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(mTicks + other.mTicks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(mTicks - other.mTicks); }
    auto operator<=>(const TimeSpan&) const = default;

private:
    double In(int64_t unit) const { return static_cast<double>(mTicks) / static_cast<double>(unit); }

    int64_t mTicks = 0;
};

}  // namespace KF
