/*
 * Formats and checks short texts: names, dotted versions, byte sizes and the time left until a
 * moment. Both GetSurplusTime overloads take now from KFTimeUtils, reduce the rest to whole
 * seconds and hand it to the shared count-down formatters. GetNumbers and IsLegalName keep their
 * patterns in function statics, compiled on first use.
 */
#include "framework/core/text/StringUtils.h"

#include <algorithm>
#include <tuple>

#include "engine/text/Utf8.h"
#include "framework/core/text/Regex.h"
#include "framework/core/time/KFTimeUtils.h"

namespace KF::StringUtils {
namespace {

constexpr int kRestOfWeek = 2;
constexpr int kRestOfMonth = 3;

/// Orders by the leading number, however long it is, and then by what follows it.
auto VersionPartOrder(const std::vector<std::string_view>& parts, size_t index) {
    // A missing part becomes empty, and so does "0" once its zeros are stripped, which makes "1.2"
    // equal to "1.2.0".
    std::string_view part = index < parts.size() ? Engine::Trim(parts[index]) : "";
    part.remove_prefix(std::min(part.find_first_not_of('0'), part.size()));
    // Without leading zeros, the longer run of digits is the larger number: "10" gives (2, "10")
    // and beats "9" with (1, "9"). Nothing is converted, so nothing can overflow.
    return std::tuple(std::min(part.find_first_not_of("0123456789"), part.size()), part);
}

int WholeDaysLeft(int type, DateTime now) {
    // Counts the days after today, with Sunday closing the week: Monday gives 6, Sunday 0.
    if (type == kRestOfWeek) return (7 - now.DayOfWeek()) % 7;
    if (type == kRestOfMonth) return DateTime::DaysInMonth(now.Year(), now.Month()) - now.Day();
    return 0;
}

}  // namespace

std::string Wrap(std::string_view str) {
    return KFStringExt::ToWrap(str);
}

std::string SpecialCharacters(std::string_view str) {
    return KFStringExt::ToBlank(Wrap(str));
}

int GetNumbers(std::string_view eName) {
    static const Regex kNumberRun(R"([\p{N}-]+)");
    // The runs are joined before parsing, so "a1b2" reads as 12.
    const std::optional<int> number = TryParse<int>(kNumberRun.JoinMatches(eName));
    if (!number) throw FormatError(eName, "a name with a number in it");
    return *number;
}

bool CompareVersion(std::string_view softVersion1, std::string_view softVersion2) {
    const std::vector<std::string_view> first = Engine::Split(softVersion1, ".");
    const std::vector<std::string_view> second = Engine::Split(softVersion2, ".");
    for (size_t i = 0; i < std::max(first.size(), second.size()); ++i) {
        if (const auto order = VersionPartOrder(first, i) <=> VersionPartOrder(second, i); order != 0) return order > 0;
    }
    return true;
}

bool IsLegalName(std::string_view input) {
    static const Regex kLegalName("^[一-龥a-zA-Z0-9]+$");
    const std::optional<Regex::Match> match = kLegalName.Find(input);
    // The $ also matches before a final newline, so the match has to equal the whole input as
    // well.
    return match && match->Text() == input;
}

std::string GetLastString(std::string_view input, int maxLength) {
    const size_t limit = std::max(maxLength, 0);
    if (input.size() <= limit) return std::string(input);
    // Looking back from limit + 1 lets a character that ends exactly at the limit stay. The dots
    // come on top of the limit.
    return std::string(input.substr(0, Engine::Utf8::Previous(input, limit + 1))) + "...";
}

std::string GetSurplusTime(int64_t endMillis, bool showDay) {
    const int64_t now = KFTimeUtils::CurrentTimeMillis();
    // A time already past gives 0. The clamp comes before the cast, so a very distant time cannot
    // wrap.
    const auto seconds = static_cast<int>(std::min<int64_t>((std::max(endMillis, now) - now) / 1000, INT32_MAX));
    if (seconds == 0) return {};
    return showDay ? GetDayAndHourAndMinAndSec(seconds) : GetHourAndMinAndSec(seconds);
}

std::string GetSurplusTime(int type, bool showDay) {
    constexpr int kDay = 24 * 3600;
    const DateTime now = KFTimeUtils::CurrentNetTime();
    // Runs from 1 to 86400, as midnight has the full day ahead. Friday 20:00 with type 2 gives a
    // rest of 14400 and 2 days, or 187200 seconds in all.
    const int rest = kDay - static_cast<int>(now.TimeOfDay().TotalSeconds());
    const int days = WholeDaysLeft(type, now);
    if (days > 0 && showDay) return KFString::Format("{0}天 {1}", days, GetHourAndMinAndSec(rest));
    return GetHourAndMinAndSec(days * kDay + rest);
}

std::string GetLengthString(int64_t length) {
    const auto bytes = static_cast<float>(length);
    // The shift binds before the comparison. 1536 falls through to "1.50 KB", while a negative
    // length stays in bytes.
    if (length < 1 << 10) return KFString::Format("{0} B", length);
    if (length < 1 << 20) return KFString::Format("{0:F2} KB", bytes / (1 << 10));
    if (length < 1 << 30) return KFString::Format("{0:F2} MB", bytes / (1 << 20));
    return KFString::Format("{0:F2} GB", bytes / (1 << 30));
}

}  // namespace KF::StringUtils
