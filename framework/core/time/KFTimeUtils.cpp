/*
 * Runs the game's clock and converts between stored times and UTC+8 date-times. The per-run
 * TimeBase holds two running times, one from the device and one from a server, and a flag that
 * picks which of them CurrentNetTime reads. The functions here that need the present time go
 * through CurrentNetTime, so changing the flag moves them together. CheckNowTime goes back to a
 * fresh device reading, while SetNetTimeMillis stores a server's time before it sets the flag.
 * BeiJingTime is the zero of the conversions in both directions.
 */
#include "framework/core/time/KFTimeUtils.h"

#include <algorithm>
#include <cmath>

#include "engine/core/PerRun.h"
#include "engine/time/Time.h"
#include "framework/core/text/KFString.h"

namespace KF::KFTimeUtils {
namespace {

constexpr std::string_view kMillisPattern = "yyyy-MM-dd HH:mm:ss fff";

/// The start of 1970 in UTC, as a clock in UTC+8 showed it.
DateTime BeiJingTime() {
    static const DateTime mBeiJingTime(1970, 1, 1, 8);
    return mBeiJingTime;
}

/// A time that was known at one moment of the run, and has moved with real time since.
class RunningTime {
public:
    // The startup clock is read at construction too, by the initializer of m_CheckTimeSinceStart.
    // A new time therefore needs a new object, or the two would not belong to the same moment.
    explicit RunningTime(TimeSpan since1970) : mSince1970(since1970) {}

    TimeSpan Since1970() const {
        // A time of 100 seconds noted at second 10 of the run reads as 105 at second 15.
        const double elapsed = Engine::Time::SinceStartup() - m_CheckTimeSinceStart;
        return mSince1970 + TimeSpan(std::llround(elapsed * TimeSpan::kTicksPerSecond));
    }

private:
    TimeSpan mSince1970;
    double m_CheckTimeSinceStart = Engine::Time::SinceStartup();
};

struct TimeBase {
    RunningTime mStartTime = ReadDevice();
    // Counts up from 1970 until SetNetTimeMillis replaces it, so setting the flag is meaningful
    // only after that call.
    RunningTime mNetTime{TimeSpan()};
    bool mIsNetTime = false;

    static RunningTime ReadDevice() { return RunningTime(DateTime::UtcNow() - DateTime(1970, 1, 1)); }
};

DateTime ParseWithMillis(std::string_view text) {
    const std::optional<DateTime> time = DateTime::TryParse(text);
    // TryParse accepts looser forms, so the time is written out again and must match exactly.
    // "2024-05-01 08:00:00 5" parses as half a second, comes out ending in "500", and is refused.
    if (!time || time->ToString(kMillisPattern) != text) throw FormatError(text, "a time with milliseconds");
    return *time;
}

}  // namespace

void CheckNowTime() {
    Engine::PerRun<TimeBase>().mStartTime = TimeBase::ReadDevice();
    SetIsNetTime(false);
}

DateTime CurrentNetTime() {
    const TimeBase& base = Engine::PerRun<TimeBase>();
    // Since1970 is counted in UTC, and the base of 08:00 shifts the sum to UTC+8.
    return BeiJingTime() + (base.mIsNetTime ? base.mNetTime : base.mStartTime).Since1970();
}

int64_t CurrentTimeMillis() {
    return DateTimeToMillis(CurrentNetTime());
}

bool IsNetTime() {
    return Engine::PerRun<TimeBase>().mIsNetTime;
}

void SetIsNetTime(bool isNetTime) {
    Engine::PerRun<TimeBase>().mIsNetTime = isNetTime;
}

void SetNetTime(int64_t netTime) {
    // The detour through a date-time turns seconds into milliseconds, so both setters end in the
    // same code.
    SetNetTimeMillis(DateTimeToMillis(GetDateTime(netTime)));
}

void SetNetTimeMillis(int64_t netTime) {
    Engine::PerRun<TimeBase>().mNetTime = RunningTime(GetDateTimeM(netTime) - BeiJingTime());
    SetIsNetTime(true);
}

DateTime GetDateTime(int64_t seconds) {
    return BeiJingTime().AddSeconds(static_cast<double>(seconds));
}

DateTime GetDateTime(std::string_view seconds) {
    return GetDateTime(Parse<int64_t>(seconds));
}

DateTime GetDateTimeM(int64_t millis) {
    return BeiJingTime().AddMilliseconds(static_cast<double>(millis));
}

DateTime GetDateTimeM(std::string_view millis) {
    return GetDateTimeM(Parse<int64_t>(millis));
}

DateTime MillisToDateTime(int64_t millis) {
    return GetDateTimeM(millis);
}

int64_t DateTimeToMillis(DateTime dateTime) {
    // The 8 hours of the base cancel out: 1970-01-01 08:00 gives 0. Anything below a millisecond
    // is cut off.
    return (dateTime - BeiJingTime()).Ticks() / TimeSpan::kTicksPerMillisecond;
}

int64_t DateTime2SJC(DateTime dateTime) {
    return DateTimeToMillis(dateTime);
}

DateTime GetConvertIntDateTime(std::string_view dateTimeStr) {
    // Unreadable text becomes BeiJingTime and so 0 milliseconds. The division by 1000 drops the
    // fraction of a second.
    return GetDateTime(DateTimeToMillis(DateTime::TryParse(dateTimeStr).value_or(BeiJingTime())) / 1000);
}

double GetTimeSpan(std::string_view dateTimeStr) {
    // Negative while the given time is still ahead.
    return (CurrentNetTime() - ParseWithMillis(dateTimeStr)).TotalMilliseconds();
}

double GetTimeSpan(double millis) {
    return static_cast<double>(CurrentTimeMillis()) - millis;
}

std::string GetDataTimeSpan(std::string_view dateTimeStr) {
    return (CurrentNetTime() - ParseWithMillis(dateTimeStr)).ToString();
}

std::string CurrentTime(bool showMillis) {
    return CurrentTime(CurrentTimeMillis(), showMillis);
}

std::string CurrentTime(int64_t millis, bool showMillis) {
    return GetDateTimeM(millis).ToString(showMillis ? kMillisPattern : DateTime::kStoredPattern);
}

std::string GetShowTime(int64_t seconds, int type) {
    if (type != 1) return {};
    const DateTime time = GetDateTime(seconds);
    return KFString::Format("{0}.{1}.{2}", time.Year(), time.Month(), time.Day());
}

std::string GetShowTime(std::string_view seconds, int type) {
    return GetShowTime(Parse<int64_t>(seconds), type);
}

bool IsSameDay(DateTime time1, DateTime time2) {
    return time1.Date() == time2.Date();
}

bool IsToday(DateTime time) {
    return IsSameDay(time, CurrentNetTime());
}

bool IsConsecutiveDay(DateTime time1, DateTime time2) {
    // Measures elapsed time, not dates: 47 hours make 1 whole day and pass, 48 make 2 and do not.
    return std::abs((time1 - time2).Days()) <= 1;
}

bool IsSameMonth(DateTime dateTime1, DateTime dateTime2) {
    return dateTime1.Year() == dateTime2.Year() && dateTime1.Month() == dateTime2.Month();
}

bool IsSameWeek(DateTime date1, DateTime date2, int resetDay, int restHour) {
    const auto [early, late] = std::minmax(date1, date2);
    // The reset in the calendar week of the earlier time, counted from Sunday; it may lie before
    // or after that time. With reset day 1 and hour 5, Wednesday 1 May 2024 gives -43 hours from
    // midnight, Monday 29 April 05:00. That has passed, so the boundary moves to 6 May 05:00. This
    // relies on a day from 0 to 6 and an hour from 0 to 23.
    DateTime boundary = early.Date().AddHours((resetDay - early.DayOfWeek()) * 24 + restHour);
    // The boundary itself belongs to the week that it opens.
    if (early >= boundary) boundary = boundary.AddDays(7);
    return boundary > late;
}

int GetWeekIndexByYear(DateTime dt) {
    // Monday is 0 and Sunday 6.
    const int daysSinceMonday = (dt.DayOfWeek() + 6) % 7;
    // Takes the position of this week's Monday in the year and rounds it up to whole weeks; the 6
    // also keeps the dividend from going negative. In 2024, 7 January gives 6 / 7 + 1 = 1 and 8
    // January gives 13 / 7 + 1 = 2.
    return (dt.DayOfYear() - 1 - daysSinceMonday + 6) / 7 + 1;
}

}  // namespace KF::KFTimeUtils
