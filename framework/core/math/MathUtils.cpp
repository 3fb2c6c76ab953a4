/*
 * Turns numbers into short texts with a unit for each power of a thousand, and reads such texts
 * back. Formatting first spells the number as whole digits, and their count picks the unit.
 * GetFormattedData then cuts the grouped digits, while DoubleToUnit divides the value. Reading
 * goes through ReadWithUnit, whose callers differ in how they report an unreadable text.
 */
#include "framework/core/math/MathUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/core/text/KFString.h"
#include "framework/core/text/NumberText.h"

namespace KF::MathUtils {
namespace {

/// 0 is K. After the single letters come aa, ab and so on.
std::string UnitOfGroup(int index) {
    // A negative index means that no thousands were left out, so no unit is due.
    if (index < 0) return {};
    const int beyond = index - static_cast<int>(m_showUnit.size());
    if (beyond < 0) return {m_showUnit[index]};
    constexpr std::string_view m_showUnit1 = "abcdefghijklmnopqrstuvwxyz";
    // Here 0 gives "aa" and 27 gives "bb". The checked `at` throws once "zz" is passed.
    return {m_showUnit1.at(beyond / m_showUnit1.size()), m_showUnit1[beyond % m_showUnit1.size()]};
}

float PowerOfThousand(int exponent) {
    return static_cast<float>(std::pow(1000.0, exponent));
}

std::optional<double> ReadWithUnit(std::string_view text) {
    // Just the last character is looked up, so only single-letter units are understood: "1.5K" is
    // 1.5 times 1000 to the power 0 + 1.
    const size_t unit = text.empty() ? std::string_view::npos : m_showUnit.find(text.back());
    if (unit == std::string_view::npos) return TryParse<double>(text);
    const std::optional<double> amount = TryParse<double>(text.substr(0, text.size() - 1));
    return amount ? std::optional(*amount * PowerOfThousand(static_cast<int>(unit) + 1)) : std::nullopt;
}

}  // namespace

int GetRandNumber(int iMin, int iMax) {
    return KFMath::RandomRange(iMin, iMax);
}

int GetMaxValue(std::span<const int> a) {
    // std::ranges::max requires at least one element.
    if (a.empty()) throw std::out_of_range("An empty list has no largest value.");
    return std::ranges::max(a);
}

int GetMinValue(std::span<const int> a, int defaultMinValue) {
    return a.empty() ? defaultMinValue : std::ranges::min(a);
}

std::string GetFormattedData(double value, int digit, char mark) {
    return GetFormattedData(ScientificNotation(value), digit, mark);
}

std::string GetFormattedData(std::string_view value, int digit, char mark) {
    if (value.size() < 4) return std::string(value);
    // The sign is set aside so that it doesn't count as a digit: "-123" is four characters long
    // but has a single group.
    if (value.front() == '-') return "-" + GetFormattedData(value.substr(1), digit, mark);
    const bool hasExponent = value.find("e+") != std::string_view::npos || value.find("E+") != std::string_view::npos;
    const std::string grouped =
        GroupDigits(hasExponent ? ScientificNotation(Parse<double>(value)) : std::string(value), mark);
    // The groups are views into `grouped`, which must therefore outlive them.
    const std::vector<std::string_view> groups = Engine::Split(grouped, {&mark, 1});
    // `digit` is the number of groups to show, and the unit stands for the rest. "1234567" has
    // three groups: with 1 the index is 1 and the text starts with "1", with 2 the index is 0 and
    // it starts with "1,234" for a comma as mark. The remaining digits are cut, not rounded.
    const std::string unit = UnitOfGroup(static_cast<int>(groups.size()) - digit - 1);
    if (digit == 1 || groups.size() == 1) return KFString::Format("{0}{1}", groups[0], unit);
    return KFString::Format("{0}{1}{2}{3}", groups[0], mark, groups[1], unit);
}

std::string ScientificNotation(double value) {
    return ScientificNotationByString(ToText(value));
}

std::string ScientificNotationByString(std::string_view value) {
    const size_t letter = value.find_first_of("Ee");
    const std::string_view mantissa = value.substr(0, letter);
    const size_t point = std::min(mantissa.find('.'), mantissa.size());
    // Without an exponent only the fraction is dropped; ".5" has nothing before its point and
    // gives "0".
    if (letter == std::string_view::npos) return std::string(point > 0 ? mantissa.substr(0, point) : "0");

    std::string digits(mantissa);
    std::erase(digits, '.');
    // The number of characters before the point once the exponent is applied, a minus sign
    // included. "1.5E+3" has digits "15" and length 1 + 3 = 4, so resizing pads it to "1500";
    // "1.2345E+2" is cut to "123".
    const int length = static_cast<int>(point) + Parse<int16_t>(value.substr(letter + 1));
    // No whole digit is left, as in "1.5E-3", where the length is -2.
    if (length <= (digits.starts_with('-') ? 1 : 0)) return "0";
    digits.resize(length, '0');
    return digits;
}

double ScientificNotation(std::string_view value) {
    // An unreadable text gives NaN here, whereas UnitToDouble throws for it.
    return ReadWithUnit(value).value_or(std::numeric_limits<double>::quiet_NaN());
}

double UnitToDouble(std::string_view valueStr) {
    const std::optional<double> amount = ReadWithUnit(valueStr);
    if (!amount) throw FormatError(valueStr, "an amount");
    return *amount;
}

std::string DoubleToUnit(float value, int digit) {
    if (!std::isfinite(value)) return ToText(value);
    // The absolute value keeps a minus sign out of the count. 1234567 has seven digits, so
    // thousands is 2 and the amount about 1.23; 123 gives 0 and gets no unit.
    const int thousands = (static_cast<int>(ScientificNotationByString(ToText(std::abs(value))).size()) - 1) / 3;
    const float amount = value / PowerOfThousand(thousands);
    // A whole amount is written without decimals, whatever `digit` is.
    if (amount == std::trunc(amount)) return ToText(amount) + UnitOfGroup(thousands - 1);
    if (digit < 1 || digit > 3) return ToText(value);
    return ToText(amount, "F" + ToText(digit)) + UnitOfGroup(thousands - 1);
}

std::string StringToUnit(std::string_view value, int digit) {
    return DoubleToUnit(Parse<float>(value), digit);
}

double CentToDollar(int64_t cent) {
    return static_cast<double>(cent) * 0.01;
}

std::string CentToDollarString(int64_t cent) {
    return ToText(CentToDollar(cent), "0.##");
}

}  // namespace KF::MathUtils
