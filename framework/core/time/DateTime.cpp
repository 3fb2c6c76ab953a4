/*
 * Keeps a time as one count of ticks since the start of the year 1 and derives the calendar fields
 * from it through std::chrono. TicksOfParts checks separate parts for both the constructor and
 * TryParse; when it refuses them, the first throws and the second returns no value. Adding or
 * subtracting a span goes through the tick constructor, so its range check guards the arithmetic
 * too.
 */
#include "framework/core/time/DateTime.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Device.h"
#include "engine/core/Strings.h"
#include "engine/time/Time.h"
#include "framework/core/time/TimePattern.h"

namespace KF {
namespace {

using TickDuration = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;

constexpr std::chrono::sys_days kFirstDay = std::chrono::year(1) / 1 / 1;
// Exclusive: the last time allowed is one tick earlier.
constexpr std::chrono::sys_days kDayAfterLast = std::chrono::year(10'000) / 1 / 1;

/// Year, month, day, hour, minute and second.
using CalendarParts = std::array<int, 6>;

std::optional<int64_t> TicksOfParts(const CalendarParts& parts) {
    const auto [year, month, day, hour, minute, second] = parts;
    const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
    // The month is tested before DaysInMonth is called, which relies on a month from 1 to 12.
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, DateTime::DaysInMonth(year, month)) ||
        !within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) {
        return std::nullopt;
    }
    const std::chrono::sys_days date = std::chrono::year(year) / month / day;
    return TickDuration(date - kFirstDay + std::chrono::seconds(hour * 3600 + minute * 60 + second)).count();
}

std::optional<int> TicksOfFraction(std::string_view digits) {
    std::string padded(digits);
    // Pads or cuts to seven digits, which are read as ticks: "5" gives 5000000 and "123456789"
    // gives 1234567.
    padded.resize(7, '0');
    return Engine::ParseNumber<int>(padded);
}

}  // namespace

DateTime::DateTime(int64_t ticks) : mTicks(ticks) {
    if (ticks < 0 || TickDuration(ticks) >= kDayAfterLast - kFirstDay) {
        throw std::out_of_range("The time lies outside the years 1 to 9999.");
    }
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    // The milliseconds stay out of this check and are added afterwards, so 1500 carries into the
    // seconds.
    const std::optional<int64_t> ticks = TicksOfParts({year, month, day, hour, minute, second});
    if (!ticks) {
        throw std::out_of_range(fmt::format("{}-{}-{} {}:{}:{} is no time.", year, month, day, hour, minute, second));
    }
    *this = DateTime(*ticks).AddMilliseconds(millisecond);
}

DateTime DateTime::UtcNow() {
    return DateTime((std::chrono::floor<TickDuration>(Engine::Time::UtcNow()) - kFirstDay).count());
}

DateTime DateTime::Now() {
    return UtcNow() + TimeSpan(TickDuration(Engine::Device().utcOffset).count());
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    const std::vector<std::string_view> pieces = Engine::Split(Engine::Trim(text), "-/T :.");
    CalendarParts parts{};
    // Three pieces are a date, five add hours and minutes, six the seconds and seven a fraction.
    // Four would be an hour without its minutes.
    if (pieces.size() < 3 || pieces.size() == 4 || pieces.size() > parts.size() + 1) return std::nullopt;
    for (size_t i = 0; i < std::min(pieces.size(), parts.size()); ++i) {
        // No part may be -1, so TicksOfParts refuses a piece that is not a number. Parts not given
        // stay 0.
        parts[i] = Engine::ParseNumber<int>(pieces[i]).value_or(-1);
    }
    const std::optional<int64_t> ticks = TicksOfParts(parts);
    const std::optional<int> fraction = pieces.size() > parts.size() ? TicksOfFraction(pieces.back()) : 0;
    if (!ticks || !fraction) return std::nullopt;
    return DateTime(*ticks + *fraction);
}

int DateTime::DaysInMonth(int year, int month) {
    return static_cast<int>(static_cast<unsigned>((std::chrono::year(year) / month / std::chrono::last).day()));
}

DateTime DateTime::AddMonths(int months) const {
    // Counts months from zero, so the division carries across years. 31 January 2024 plus 1 month
    // gives 24289, which is year 2024 and month 2; day 31 is then cut to 29.
    const int index = Year() * 12 + Month() - 1 + months;
    const DateTime first(index / 12, index % 12 + 1, 1);
    return first.AddDays(std::min(Day(), DaysInMonth(first.Year(), first.Month())) - 1) + TimeOfDay();
}

std::string DateTime::ToString(std::string_view pattern) const {
    return FillTimePattern(
        pattern.empty() ? kStoredPattern : pattern,
        {{'y', Year()}, {'M', Month()}, {'d', Day()}, {'H', Hour()}, {'m', Minute()}, {'s', Second()}}, mTicks);
}

std::chrono::year_month_day DateTime::Calendar() const {
    // Day 0 is 1 January of the year 1. Taking whole days drops the time of day.
    return kFirstDay + std::chrono::days(TimeSpan(mTicks).Days());
}

}  // namespace KF
