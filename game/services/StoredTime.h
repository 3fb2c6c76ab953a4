#pragma once

#include <algorithm>
#include <cstdint>

#include "framework/core/time/KFTimeUtils.h"

namespace KF::Main {

constexpr int64_t kMillisPerSecond = 1000;
constexpr int64_t kMillisPerHour = 3600 * kMillisPerSecond;
constexpr int64_t kMillisPerDay = 24 * kMillisPerHour;

/// The date-time of a time from a stored record. One that no calendar holds reads as long ago or far ahead.
inline DateTime StoredDateTime(int64_t millis) {
    constexpr int64_t kFarAhead = kMillisPerDay * 365 * 7000;
    return KFTimeUtils::MillisToDateTime(std::clamp<int64_t>(millis, 0, kFarAhead));
}

inline bool IsStoredTimeToday(int64_t millis) {
    return KFTimeUtils::IsToday(StoredDateTime(millis));
}

}  // namespace KF::Main
