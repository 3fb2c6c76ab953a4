/*
 * Checks the text helpers: filling placeholders, writing numbers, splitting separator texts,
 * reading stack traces, cutting names, comparing versions and writing durations. Tables pair each
 * result with its exact text, and malformed input follows separately. Parsing failures come in two
 * kinds, an exception for a bad value and a logged error for a bad pair. Durations depend on the
 * test clock, which moves only when advanced.
 */
#include "framework/core/text/KFString.h"
#include "framework/core/text/StringUtils.h"
#include "framework/core/time/KFTimeUtils.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TextTable.h"

namespace KF {
namespace {

using KFString::Format;
using testing::ElementsAre;
using Testing::ExpectTexts;
using testing::Pair;
using KFStringTest = Testing::EngineTest;

// Doubled braces stand for one, so "{{{2}}}" puts the third argument in braces. A positive width
// aligns right and a negative one left, counting characters and not bytes; a width smaller than
// the text has no effect. 90,125.5 seconds are 1 day, 1 hour, 2 minutes and 5.5 seconds, of which
// "mm\:ss" shows just 02:05.
TEST(FormatTest, FillsPlaceholders) {
    ExpectTexts({
        {Format("{1} {0} {1}{{{2}}}", "a", std::string("b"), 'c'), "b a b{c}"},
        {Format("[{0,4}|{1,-3}|{0,1:D2}]", 7, "天"), "[   7|天  |07]"},
        {Format("{0} {1}.", true, std::optional<int>()), "True ."},
        {Format("{0:mm\\:ss} {0}", TimeSpan::FromSeconds(90'125.5)), "02:05 1.01:02:05.5000000"},
        {Format("{0:yyyy-MM-dd-HH-mm-ss}", DateTime(2024, 2, 29, 7, 8, 9)), "2024-02-29-07-08-09"},
    });
    for (const char* broken : {"{1}", "{0", "0}", "{}", "{x}", "{0,x}", "{0:Q}"}) {
        EXPECT_THROW(Format(broken, 1), FormatError) << broken;
    }
}

// Without a format a float keeps 7 significant digits, so 0.1f + 0.2f reads 0.3. Halves round away
// from zero by their decimal digits: 2.675 gives 2.68 though its binary value lies slightly below.
// A negative number that rounds to zero loses its sign, and "%" multiplies by 100.
TEST(FormatTest, WritesNumbers) {
    ExpectTexts({
        {ToText(0.1f + 0.2f), "0.3"},
        {ToText(1 / 3.f), "0.3333333"},
        {ToText(0.1 + 0.2), "0.3"},
        {ToText(0.0), "0"},
        {ToText(1e7f), "1E+07"},
        {ToText(9'999'999.f), "9999999"},
        {ToText(1.2345e15), "1.2345E+15"},
        {ToText(0.0001), "0.0001"},
        {ToText(0.00001), "1E-05"},
        {ToText(INT64_MIN), "-9223372036854775808"},
        {ToText(-5, "D2"), "-05"},
        {ToText(0, "D"), "0"},
        {ToText(-1, "X8"), "FFFFFFFF"},
        {ToText(171, "x4"), "00ab"},
        {ToText(2.5, "F0"), "3"},
        {ToText(2.675, "F2"), "2.68"},
        {ToText(9.96f, "F1"), "10.0"},
        {ToText(-0.004, "F2"), "0.00"},
        {ToText(0.005, "F2"), "0.01"},
        {ToText(-1'234'567, "N0"), "-1,234,567"},
        {ToText(999.5, "N0"), "1,000"},
        {ToText(1.5, "0.##"), "1.5"},
        {ToText(0, "0.##"), "0"},
        {ToText(7, "00"), "07"},
        {ToText(12.345, "#,##0.0%"), "1,234.5%"},
        {ToText(std::nanf(""), "F2"), "NaN"},
    });
}

TEST_F(KFStringTest, ReadsSeparatorTexts) {
    EXPECT_THAT(*KFString::ToArray<float>("1.5| 2|+3", '|'), ElementsAre(1.5f, 2, 3));
    // Empty text gives no array here, whereas the KFStringExt version below gives one empty
    // element.
    EXPECT_FALSE(KFString::ToArray<int>("", '|'));
    EXPECT_THAT(KFStringExt::ToArray<std::string>("", '|'), ElementsAre(""));
    EXPECT_THROW(KFString::ToArray<int>("1||2", '|'), FormatError);
    // Each part is mapped to its position counted from 1, so a repeated part would be a duplicate
    // key and throws.
    EXPECT_THAT(KFString::ToDictionary<std::string>("y,x", ',').at("x"), 2);
    EXPECT_THROW(KFString::ToDictionary<int>("1,1", ','), FormatError);

    // The doubled "&" leaves an empty part between the pairs, which is logged and skipped.
    EXPECT_THAT((KFString::ToKeyValArray<int, int>("1|10&&2|20")), ElementsAre(Pair(1, 10), Pair(2, 20)));
    ExpectLogged("KFString.TryGetKeyVal.keyValue.count is error");
    std::pair<std::string, int> pair{"a", 1};
    EXPECT_FALSE(StringUtils::TryGetKeyVal("a|b|c", pair));
    // A text that is not exactly one pair also overwrites the caller's old values, here "a" and 1.
    EXPECT_THAT(pair, Pair("0", 0));
    ExpectLogged("StringUtils.GetArray.keyValue.count is error");
}

TEST(StackTraceTest, ReadsFramesWithAndWithoutFiles) {
    const auto frame = [](const char* name, const char* method, const char* file, const char* line) {
        return KFString::StackFrame{{"class", name}, {"method", method}, {"file", file}, {"line", line}};
    };
    // Directories are stripped from the file name. A frame without a known file uses its class
    // name as file and 0 as line, even if a number such as 7 follows; a line that is no frame is
    // skipped.
    EXPECT_EQ(KFString::ParseStackTraceString(
                  "KF.Deck.Deal (int) (at src/Deck.cpp:12)\r\nKF.Game.Run () in /<filename unknown>:7\nnoise"),
              (std::vector{frame("KF.Deck", "Deal", "Deck.cpp", "12"), frame("KF.Game", "Run", "KF.Game", "0")}));
    EXPECT_EQ(KFString::ParseStackTraceString("Deck.Deal()"), std::vector{frame("Deck", "Deal", "Deck", "0")});
    EXPECT_TRUE(KFString::ParseStackTraceString("").empty());
    EXPECT_THAT(KFString::GetMessageParts("Oops: a: b "), ElementsAre("Oops", "a: b"));
    EXPECT_THAT(KFString::GetMessageParts("plain"), ElementsAre("Exception", "plain"));
}

TEST(StringUtilsTest, CutsAndCleansTexts) {
    // GetLastString counts UTF-8 bytes but does not split a character: with a limit of 7, two
    // characters of three bytes fit, and a limit of 4 leaves no room for "a" plus a four-byte
    // emoji.
    ExpectTexts({
        {StringUtils::GetLastString("abcdef", 4), "abcd..."},
        {StringUtils::GetLastString("abcd", 4), "abcd"},
        {StringUtils::GetLastString("一二三四", 7), "一二..."},
        {StringUtils::GetLastString("a😀b", 4), "a..."},
        {StringUtils::GetLastString("a😀b", 5), "a😀..."},
        {StringUtils::SpecialCharacters(R"(a\nb\u3000)"), "a\nb\u3000"},
        {KFStringExt::RemoveWhitespace(" a\tb\u3000c\n"), "abc"},
    });
    // Positions count UTF-16 units; the emoji takes two, which puts the second "a" at 3.
    EXPECT_THAT(KFStringExt::AllIndexOf("a😀a", u'a'), ElementsAre(0, 3));
    // Letters are dropped and the remaining sign and digits joined; a minus after a digit makes no
    // number and throws.
    EXPECT_EQ(StringUtils::GetNumbers("Head-1x2"), -12);
    EXPECT_THROW(StringUtils::GetNumbers("1-2"), FormatError);
    EXPECT_TRUE(StringUtils::IsLegalName("玩家01"));
    for (const char* name : {"", "a b", "a\n", "é", "a\xFF"}) EXPECT_FALSE(StringUtils::IsLegalName(name)) << name;
}

TEST(StringUtilsTest, ComparesVersionsByTheirNumbers) {
    for (const auto& [older, newer] : {std::pair("1.9", "1.10"), {"1.2", "1.2.1"}, {"9.9", "10"}, {"1.0a", "1.0b"}}) {
        EXPECT_TRUE(StringUtils::CompareVersion(newer, older)) << newer;
        EXPECT_FALSE(StringUtils::CompareVersion(older, newer)) << newer;
    }
    // Equal versions also give true: leading zeros and a missing last zero make no difference.
    EXPECT_TRUE(StringUtils::CompareVersion("1.2", "1.02.0"));
}

TEST_F(KFStringTest, WritesDurationsAndSizes) {
    // It is noon on Monday 2 March.
    const int64_t now = KFTimeUtils::CurrentTimeMillis();
    // The arguments 1, 2 and 3 count down to the next day, week and month: from Monday noon that
    // is 12 hours, 6.5 days or 156 hours, and 29.5 days to 1 April. Larger values are end times in
    // milliseconds. The flag splits off whole days, and negative durations become zero.
    ExpectTexts({
        {KFString::GetHourAndMinAndSec(90'061), "25:01:01"},
        {KFString::GetMinAndSec(3725), "02:05"},
        {KFString::GetDayAndHourAndMinAndSec(90'061), "1天 01:01:01"},
        {KFString::GetDayAndHourAndMinAndSec(-90'061), "0天 00:00:00"},
        {StringUtils::GetSurplusTime(now + 1500, false), "00:00:01"},
        {StringUtils::GetSurplusTime(now - 1500, true), ""},
        {StringUtils::GetSurplusTime(1, true), "12:00:00"},
        {StringUtils::GetSurplusTime(2, false), "156:00:00"},
        {StringUtils::GetSurplusTime(3, true), "29天 12:00:00"},
        {StringUtils::GetLengthString(1023), "1023 B"},
        {StringUtils::GetLengthString(1024), "1.00 KB"},
        {StringUtils::GetLengthString(1'048'576), "1.00 MB"},
        {StringUtils::GetLengthString(int64_t{3} << 29), "1.50 GB"},
    });
    mClock->Advance(std::chrono::hours(12) - std::chrono::seconds(1));
    EXPECT_EQ(StringUtils::GetSurplusTime(1, false), "00:00:01");
    mClock->Advance(std::chrono::seconds(1));
    // At midnight itself the countdown starts again with a full day instead of showing zero.
    EXPECT_EQ(StringUtils::GetSurplusTime(1, false), "24:00:00");
}

}  // namespace
}  // namespace KF
