#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/time/TimeSpan.h"

namespace KF {

/// A wall-clock time on the Gregorian calendar, in no particular zone. Leaving the years 1 to 9999 throws
/// std::out_of_range.
class DateTime {
public:
    static constexpr std::string_view kStoredPattern = "yyyy-MM-dd HH:mm:ss";

    /// Midnight of 1 January of the year 1, from which the ticks count.
    constexpr DateTime() = default;
    explicit DateTime(int64_t ticks);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    /// The device's calendar clock at this moment. Game rules ask KFTimeUtils instead.
    static DateTime UtcNow();
    /// The same in the device's own zone.
    static DateTime Now();
    /// Year, month and day, then optionally hours and minutes, seconds, and a fraction after a full stop or a blank.
    static std::optional<DateTime> TryParse(std::string_view text);
    static int DaysInMonth(int year, int month);

    int64_t Ticks() const { return mTicks; }
    int Year() const { return static_cast<int>(Calendar().year()); }
    int Month() const { return static_cast<int>(static_cast<unsigned>(Calendar().month())); }
    int Day() const { return static_cast<int>(static_cast<unsigned>(Calendar().day())); }
    /// Sunday is 0.
    int DayOfWeek() const { return (TimeSpan(mTicks).Days() + 1) % 7; }
    /// 1 January is 1.
    int DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    /// The midnight at which the day began.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan(mTicks % TimeSpan::kTicksPerDay); }

    DateTime AddMilliseconds(double milliseconds) const { return *this + TimeSpan::FromMilliseconds(milliseconds); }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    /// A day that the new month lacks becomes its last.
    DateTime AddMonths(int months) const;

    /// By a pattern of y, M, d, H, m, s and f; without one, by kStoredPattern.
    std::string ToString(std::string_view pattern = {}) const;

    DateTime operator+(TimeSpan span) const { return DateTime(mTicks + span.Ticks()); }
    DateTime operator-(TimeSpan span) const { return DateTime(mTicks - span.Ticks()); }
    TimeSpan operator-(DateTime other) const { return TimeSpan(mTicks - other.mTicks); }
    auto operator<=>(const DateTime&) const = default;

private:
    std::chrono::year_month_day Calendar() const;

    int64_t mTicks = 0;
};

}  // namespace KF
