#include "framework/core/time/TimeSpan.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "framework/core/time/TimePattern.h"

namespace KF {

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    constexpr double kLongest = 10'000 * 366 * 86'400'000.0;
    if (!(std::abs(milliseconds) <= kLongest)) {
        throw std::out_of_range(fmt::format("{} ms is not a usable length of time.", milliseconds));
    }
    return TimeSpan(std::llround(milliseconds) * kTicksPerMillisecond);
}

std::string TimeSpan::ToString(std::string_view pattern) const {
    if (pattern.empty()) {
        return ToString(fmt::format("{}{}hh:mm:ss{}", mTicks < 0 ? "-" : "", Days() != 0 ? "d." : "",
                                    mTicks % kTicksPerSecond != 0 ? ".fffffff" : ""));
    }
    const TimeSpan length(std::abs(mTicks));
    return FillTimePattern(
        pattern, {{'d', length.Days()}, {'h', length.Hours()}, {'m', length.Minutes()}, {'s', length.Seconds()}},
        length.mTicks);
}

}  // namespace KF
