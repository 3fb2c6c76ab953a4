/*
 * Shortens a large number by dividing it by a power of ten and adding the unit letters for that
 * power.
 */
#include "framework/core/math/DoubleConvert.h"

#include <cmath>

#include "framework/core/math/MathUtils.h"
#include "framework/core/text/KFString.h"

namespace KF::DoubleConvert {
namespace {

std::string UnitOfExponent(int exponent) {
    constexpr int kFirstDoubleLetter = 28;
    if (exponent < 3) return {};
    if (exponent < kFirstDoubleLetter) return {MathUtils::m_showUnit[exponent / 3 - 1]};
    const int index = (exponent - kFirstDoubleLetter) / 3;
    // Exponent 30 gives index 0 and "AA", 33 gives "AB".
    return {static_cast<char>('A' + index / 26), static_cast<char>('A' + index % 26)};
}

}  // namespace

std::string ToFormat(double value, int curLength, bool isFloor, int cutLength, bool isN0) {
    std::string text = ToText(value, isN0 ? "N0" : "");
    if (std::ssize(text) < curLength || value < 1000 || !std::isfinite(value)) return text;
    // The exponent is first brought down to a multiple of three. For 1234567 and a `cutLength` of
    // 3 it is 6 - 3 = 3, so the amount is 1234.567, shown as "1,235" or, with `isFloor`, "1,234".
    const int exponent = static_cast<int>(std::log10(value)) / 3 * 3 - cutLength;
    const double amount = value / std::pow(10.0, exponent);
    return KFString::Format("{0}{1}", ToText(isFloor ? std::floor(amount) : amount, "N0"), UnitOfExponent(exponent));
}

std::string ToMString(double value) {
    return ToFormat(value, 4, false, 0, true);
}

}  // namespace KF::DoubleConvert
