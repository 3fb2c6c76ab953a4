#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/core/time/DateTime.h"

/// The game's one clock and calendar. Date-times are wall-clock times of UTC+8 whatever the device's zone, and stored
/// times are milliseconds since 1970-01-01 00:00 UTC. The device's clock is read once, so changing it during a run has
/// no effect. A text that should be a number or a time and is not throws a FormatError.
namespace KF::KFTimeUtils {

/// Reads the device's clock and runs from it.
void CheckNowTime();
DateTime CurrentNetTime();
int64_t CurrentTimeMillis();
bool IsNetTime();
void SetIsNetTime(bool isNetTime);
/// Runs on from a server's time, given in seconds since 1970.
void SetNetTime(int64_t netTime);
void SetNetTimeMillis(int64_t netTime);

DateTime GetDateTime(int64_t seconds);
DateTime GetDateTime(std::string_view seconds);
DateTime GetDateTimeM(int64_t millis);
DateTime GetDateTimeM(std::string_view millis);
DateTime MillisToDateTime(int64_t millis);
int64_t DateTimeToMillis(DateTime dateTime);
int64_t DateTime2SJC(DateTime dateTime);
/// In whole seconds. Text that is no date-time gives that of the stored time 0.
DateTime GetConvertIntDateTime(std::string_view dateTimeStr);
/// Milliseconds from a time written as "yyyy-MM-dd HH:mm:ss fff" to now.
double GetTimeSpan(std::string_view dateTimeStr);
/// Milliseconds from a stored time to now.
double GetTimeSpan(double millis);
std::string GetDataTimeSpan(std::string_view dateTimeStr);

std::string CurrentTime(bool showMillis);
std::string CurrentTime(int64_t millis, bool showMillis);
/// Type 1 is "2024.5.1"; there is no other.
std::string GetShowTime(int64_t seconds, int type);
std::string GetShowTime(std::string_view seconds, int type);

bool IsSameDay(DateTime time1, DateTime time2);
bool IsToday(DateTime time);
/// Less than 48 hours apart.
bool IsConsecutiveDay(DateTime time1, DateTime time2);
bool IsSameMonth(DateTime dateTime1, DateTime dateTime2);
/// For weeks that turn on `resetDay` (Sunday is 0) at `restHour`.
bool IsSameWeek(DateTime date1, DateTime date2, int resetDay, int restHour);
/// 1 January is in week 1, and every Monday starts the next.
int GetWeekIndexByYear(DateTime dt);

// Each of these compares now with the time last noted under a key of KFDictionaryData. With its flag set, a check that
// answers true notes the current time.
bool IsNewDay(bool setDayTime);
void SetDayTime();
bool IsFirstDay();
bool IsNewDay(const std::string& name, bool setDayTime);
void SetDayTime(const std::string& name);
bool IsNewWeek(const std::string& name, bool setWeekTime);
void SetWeekTime(const std::string& name);
bool IsNewMonth(const std::string& name, bool setMonthTime);
void SetMonthTime(const std::string& name);
bool IsNewYear(const std::string& name, bool setYearTime);
void SetYearTime(const std::string& name);

/// A key alone would pass for the flag.
bool IsNewDay(const char* name) = delete;

}  // namespace KF::KFTimeUtils
