/*
 * Checks clock readings, the new-day, new-week, new-month and new-year questions, and calendar
 * arithmetic, all in UTC+8. The clock starts at noon on Monday 2 March 2026 and moves when a test
 * advances it. Dates last seen are kept in stored data, so a restart does not make a day new
 * again.
 */
#include "framework/core/data/KFDictionaryData.h"
#include "framework/core/text/Parse.h"
#include "framework/core/time/KFTimeUtils.h"
#include "tests/support/FrameworkTest.h"
#include "tests/support/TextTable.h"

namespace KF::KFTimeUtils {
namespace {

using KFTimeUtilsTest = Testing::FrameworkTest;

TEST_F(KFTimeUtilsTest, RunsOnRealTimeInUtcPlusEight) {
    EXPECT_EQ(CurrentTime(true), "2026-03-02 12:00:00 000");
    EXPECT_EQ(CurrentTimeMillis(), 1'772'424'000'000);
    mClock->Advance(std::chrono::hours(12) + std::chrono::milliseconds(1));
    EXPECT_EQ(CurrentTime(true), "2026-03-03 00:00:00 001");
    EXPECT_FALSE(IsToday({2026, 3, 2, 23, 59, 59}));
    // The clock stands at 00:00:00 001, so 1501 milliseconds have passed. A later time gives a
    // negative span, and text without milliseconds throws.
    EXPECT_EQ(GetTimeSpan("2026-03-02 23:59:58 500"), 1501);
    EXPECT_EQ(GetDataTimeSpan("2026-03-04 01:00:00 001"), "-1.01:00:00");
    EXPECT_THROW(GetTimeSpan("2026-03-02 23:59:58"), FormatError);
}

TEST_F(KFTimeUtilsTest, ServerTimeCountsFromWhenItWasSet) {
    CheckNowTime();
    mClock->Advance(std::chrono::seconds(100));
    // Takes seconds; the 100 that passed before do not count, so one second later the time is
    // 5,001,000 ms. Switching back to local time shows the full 101 seconds after noon.
    SetNetTime(5000);
    mClock->Advance(std::chrono::seconds(1));
    EXPECT_EQ(CurrentTimeMillis(), 5'001'000);
    SetIsNetTime(false);
    EXPECT_EQ(CurrentTime(false), "2026-03-02 12:01:41");
}

TEST_F(KFTimeUtilsTest, ANewDayIsReportedUntilItIsNoted) {
    // With false the question leaves no trace, so the day is still new below; true notes it in
    // storage.
    EXPECT_TRUE(IsNewDay(false));
    EXPECT_TRUE(IsFirstDay());
    EXPECT_TRUE(IsNewDay(true));
    Restart();
    EXPECT_FALSE(IsNewDay(true));
    mClock->Advance(std::chrono::hours(12));
    EXPECT_TRUE(IsNewDay(true));
    EXPECT_FALSE(IsNewDay(true));
}

TEST_F(KFTimeUtilsTest, WeeksAndMonthsOfAnotherYearAreNew) {
    // The columns are week, month and year. 1 March is the Sunday before, so just the week is new.
    // In March 2025 all three are new because the year differs, and an unreadable date counts as
    // new throughout.
    const std::pair<const char*, std::array<bool, 3>> rows[] = {{"2026-03-02 00:00:00", {false, false, false}},
                                                                {"2026-03-01 23:59:59", {true, false, false}},
                                                                {"2025-03-03 12:00:00", {true, true, true}},
                                                                {"nonsense", {true, true, true}}};
    for (const auto& [seen, isNew] : rows) {
        KFDictionaryData::Instance().SetValue("Seen", seen);
        EXPECT_EQ((std::array{IsNewWeek("Seen", false), IsNewMonth("Seen", false), IsNewYear("Seen", false)}), isNew)
            << seen;
    }
}

TEST(CalendarTest, ConvertsTimesAndTexts) {
    // Fractions of a second are dropped. Empty text and the impossible 29 February 2023 fall back
    // to the epoch, which is 08:00 in UTC+8. Adding two months to 31 December stops at the last
    // day of February.
    Testing::ExpectTexts({
        {MillisToDateTime(0).ToString(), "1970-01-01 08:00:00"},
        {GetDateTime("1706716800").ToString(), "2024-02-01 00:00:00"},
        {GetShowTime(86'400, 1), "1970.1.2"},
        {GetShowTime(86'400, 2), ""},
        {GetConvertIntDateTime("2024-05-01 10:20:30.900").ToString("HH:mm:ss fff"), "10:20:30 000"},
        {GetConvertIntDateTime("2023-02-29 10:20:30").ToString(), "1970-01-01 08:00:00"},
        {GetConvertIntDateTime("").ToString(), "1970-01-01 08:00:00"},
        {DateTime(2023, 12, 31, 5).AddMonths(2).ToString(), "2024-02-29 05:00:00"},
    });
    EXPECT_THROW(GetDateTimeM(INT64_MAX), std::out_of_range);
}

TEST(CalendarTest, ComparesDaysWeeksAndMonths) {
    EXPECT_TRUE(IsConsecutiveDay({2024, 5, 1}, {2024, 5, 2, 23, 59}));
    EXPECT_FALSE(IsConsecutiveDay({2024, 5, 1}, {2024, 5, 3}));
    EXPECT_FALSE(IsSameMonth({2023, 5, 1}, {2024, 5, 1}));
    // With 1 and 0 the week turns over at midnight before Monday: Sunday 5 May and Monday 6 May
    // are apart, while Sunday 12 May still belongs with the 6th.
    EXPECT_FALSE(IsSameWeek({2024, 5, 5, 23}, {2024, 5, 6, 1}, 1, 0));
    EXPECT_TRUE(IsSameWeek({2024, 5, 12, 23}, {2024, 5, 6, 1}, 1, 0));
    EXPECT_TRUE(IsSameWeek({2024, 5, 6}, {2024, 5, 7}, 1, 0));

    // The week of 1 January is number 1 however short: in 2023 it holds just that Sunday, and
    // Monday the 2nd starts week 2.
    const std::pair<DateTime, int> weeks[] = {
        {{2024, 1, 1}, 1}, {{2024, 1, 7, 23}, 1}, {{2024, 1, 8}, 2}, {{2023, 1, 1}, 1}, {{2023, 1, 2}, 2}};
    for (const auto& [date, week] : weeks) EXPECT_EQ(GetWeekIndexByYear(date), week) << date.ToString();
}

}  // namespace
}  // namespace KF::KFTimeUtils
