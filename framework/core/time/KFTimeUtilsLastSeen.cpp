/*
 * Tells whether a new day, week, month or year has begun since a time was last noted in
 * KFDictionaryData. The checks differ only in the comparison they hand to IsNewPeriod, and the
 * setters all write the same stamp through NoteNow. The name alone is the key, so a day check and
 * a week check under one name share a stamp, and noting it for one affects the other.
 */
#include "framework/core/data/KFDictionaryData.h"
#include "framework/core/time/KFTimeUtils.h"

namespace KF::KFTimeUtils {
namespace {

constexpr char kDayTimeKey[] = "DayTime";

void NoteNow(const std::string& name) {
    // Written in whole seconds by the stored pattern, which GetConvertIntDateTime can read back.
    KFDictionaryData::Instance().SetValue(name, CurrentTime(false));
}

bool IsNewPeriod(const std::string& name, bool noteNow, bool (*isSamePeriod)(DateTime, DateTime)) {
    const std::string seen = KFDictionaryData::Instance().GetValue(name, "");
    // Unreadable text counts as the start of 1970, so it normally answers as a new period.
    const bool isNew = seen.empty() || !isSamePeriod(GetConvertIntDateTime(seen), CurrentNetTime());
    if (isNew && noteNow) NoteNow(name);
    return isNew;
}

bool IsSameYear(DateTime first, DateTime second) {
    return first.Year() == second.Year();
}

bool IsSameWeekOfYear(DateTime first, DateTime second) {
    // Week numbers restart with the year, so 31 December 2024 and 1 January 2025 count as
    // different weeks although no Monday lies between them.
    return IsSameYear(first, second) && GetWeekIndexByYear(first) == GetWeekIndexByYear(second);
}

}  // namespace

bool IsNewDay(bool setDayTime) {
    return IsNewDay(kDayTimeKey, setDayTime);
}

void SetDayTime() {
    NoteNow(kDayTimeKey);
}

bool IsFirstDay() {
    // True until something is noted under this key, so it has to be asked before IsNewDay(true) or
    // SetDayTime.
    return KFDictionaryData::Instance().GetValue(kDayTimeKey, "").empty();
}

bool IsNewDay(const std::string& name, bool setDayTime) {
    return IsNewPeriod(name, setDayTime, IsSameDay);
}

void SetDayTime(const std::string& name) {
    NoteNow(name);
}

bool IsNewWeek(const std::string& name, bool setWeekTime) {
    return IsNewPeriod(name, setWeekTime, IsSameWeekOfYear);
}

void SetWeekTime(const std::string& name) {
    NoteNow(name);
}

bool IsNewMonth(const std::string& name, bool setMonthTime) {
    return IsNewPeriod(name, setMonthTime, IsSameMonth);
}

void SetMonthTime(const std::string& name) {
    NoteNow(name);
}

bool IsNewYear(const std::string& name, bool setYearTime) {
    return IsNewPeriod(name, setYearTime, IsSameYear);
}

void SetYearTime(const std::string& name) {
    NoteNow(name);
}

}  // namespace KF::KFTimeUtils
