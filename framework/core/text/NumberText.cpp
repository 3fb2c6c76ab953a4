/*
 * Writes numbers from a string of decimal digits and the position of the point, so no binary
 * arithmetic takes part in rounding. Write works on a copy and sends it to Standard for letter
 * formats or Picture for patterns. Both end in Fixed, which rounds and lays out the digits, except
 * that E, and G for very large or small numbers, pass through Scientific first.
 */
#include "framework/core/text/NumberText.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "framework/core/text/Parse.h"

namespace KF {
namespace {

constexpr int kNoPrecision = -1;
constexpr int kMostDecimals = 99;

void DropTrailing(std::string& digits, char digit) {
    digits.erase(digits.find_last_not_of(digit) + 1);
}

}  // namespace

// The point is taken from the length before trailing zeros are dropped: 1250 becomes digits "125"
// with the point at 4. Twenty significant digits hold any 64-bit magnitude.
NumberText::NumberText(bool negative, uint64_t magnitude)
    : mNegative(negative),
      mDigits(fmt::to_string(magnitude)),
      mPoint(static_cast<int>(mDigits.size())),
      mSignificantDigits(std::numeric_limits<uint64_t>::digits10 + 1) {
    DropTrailing(mDigits, '0');
}

NumberText::NumberText(double value, int significantDigits)
    : mNegative(value < 0),
      mDigits(fmt::format("{:.{}e}", std::abs(value), significantDigits - 1)),
      mSignificantDigits(significantDigits) {
    const size_t exponent = mDigits.find('e');
    // The exponent counts from behind the first digit and the point from before it, hence the 1:
    // 0.00125 is "1.25e-03", so digits "125" with the point at -2.
    mPoint = Parse<int>(std::string_view(mDigits).substr(exponent + 1)) + 1;
    mDigits.erase(exponent);
    std::erase(mDigits, '.');
    DropTrailing(mDigits, '0');
}

std::string NumberText::Write(std::string_view format) const {
    if (format.empty()) format = "G";
    const auto letter = static_cast<unsigned char>(format.front());
    const std::optional<int> precision = format.size() == 1 ? kNoPrecision : Engine::ParseNumber<int>(format.substr(1));
    NumberText rounded = *this;
    const std::string text =
        std::isalpha(letter) && precision
            ? rounded.Standard(static_cast<char>(std::toupper(letter)), std::min(*precision, kMostDecimals))
            : rounded.Picture(format);
    // The sign is decided after rounding, so -0.004 under "F2" gives "0.00" without a minus.
    return mNegative && !rounded.mDigits.empty() ? "-" + text : text;
}

std::string NumberText::Standard(char letter, int precision) {
    const auto precisionOr = [precision](int fallback) { return precision < 0 ? fallback : precision; };
    switch (letter) {
        case 'D': return Fixed(std::max(precision, 1), 0, 0, false);
        case 'E': return Scientific(precisionOr(6), precisionOr(6), 3);
        case 'F':
        case 'N': return Fixed(1, precisionOr(2), precisionOr(2), letter == 'N');
        case 'G': return General(precision > 0 ? precision : mSignificantDigits);
        // Moving the point by two multiplies by 100 without changing a digit: 0.125 gives "12.50
        // %".
        case 'P': mPoint += 2; return Standard('N', precision) + " %";
        default: throw FormatError({&letter, 1}, "a number format");
    }
}

std::string NumberText::Picture(std::string_view picture) {
    const size_t first = picture.find_first_of("0#.");
    if (first == std::string_view::npos) return std::string(picture);
    const size_t end = std::min(picture.find_first_not_of("0#.,", first), picture.size());
    const std::string_view body = picture.substr(first, end - first);
    const std::string_view whole = body.substr(0, body.find('.'));
    const std::string_view decimals = body.substr(std::min(whole.size() + 1, body.size()));
    if (picture.find('%') != std::string_view::npos) mPoint += 2;
    // Zeros in the picture set the least number of digits, and the length behind the point sets
    // the most: "0.0#" shows one or two decimals. When there is no '0' in the decimals, npos + 1
    // makes the minimum 0.
    const std::string number =
        Fixed(static_cast<int>(std::ranges::count(whole, '0')), static_cast<int>(decimals.rfind('0') + 1),
              static_cast<int>(decimals.size()), whole.find(',') != std::string_view::npos);
    return fmt::format("{}{}{}", picture.substr(0, first), number, picture.substr(end));
}

std::string NumberText::General(int precision) {
    // Rounding comes first because it can move the point: 9999999.9 at 7 digits becomes 10000000,
    // which has 8 whole digits and is written "1E+07".
    RoundToDigits(precision);
    const bool plain = mDigits.empty() || (mPoint > -4 && mPoint <= precision);
    return plain ? Fixed(1, 0, kMostDecimals, false) : Scientific(0, precision - 1, 2);
}

std::string NumberText::Scientific(int minDecimals, int maxDecimals, int exponentDigits) {
    // Round before reading the exponent: 9.996 with two decimals carries into "1.00E+001".
    RoundToDigits(maxDecimals + 1);
    const int exponent = mDigits.empty() ? 0 : mPoint - 1;
    mPoint = 1;
    return fmt::format("{}E{:+0{}}", Fixed(1, minDecimals, maxDecimals, false), exponent, exponentDigits + 1);
}

std::string NumberText::Fixed(int minWholeDigits, int minDecimals, int maxDecimals, bool grouped) {
    RoundToDigits(mPoint + maxDecimals);
    // A value rounded away to zero keeps its old point, and 0.000001 under "F2" would otherwise
    // show five decimals.
    if (mDigits.empty()) mPoint = 0;
    std::string text;
    // Starting below index 0 yields leading zeros through DigitAt: 7 with three whole digits gives
    // "007".
    for (int i = std::min(0, mPoint - minWholeDigits); i < mPoint; ++i) text += DigitAt(i);
    if (grouped) text = GroupDigits(std::move(text), ',');
    const int decimals = std::max(minDecimals, static_cast<int>(mDigits.size()) - mPoint);
    if (decimals > 0) text += '.';
    for (int i = 0; i < decimals; ++i) text += DigitAt(mPoint + i);
    return text;
}

// Keeps the first `count` digits. Rounding up drops trailing nines and raises the digit before
// them, so 1299 cut to three digits becomes "13". A negative count leaves zero, since DigitAt
// gives '0' there.
void NumberText::RoundToDigits(int count) {
    if (count >= static_cast<int>(mDigits.size())) return;
    const bool up = DigitAt(count) >= '5';
    mDigits.resize(std::max(count, 0));
    DropTrailing(mDigits, up ? '9' : '0');
    if (!up) return;
    if (mDigits.empty()) {
        // Only nines were left, or no digits at all, so the carry becomes a new leading digit:
        // 9.96 cut to two digits gives 10.
        mDigits = "1";
        ++mPoint;
    } else {
        ++mDigits.back();
    }
}

char NumberText::DigitAt(int index) const {
    return index >= 0 && index < static_cast<int>(mDigits.size()) ? mDigits[index] : '0';
}

std::string GroupDigits(std::string digits, char mark) {
    // Going from right to left keeps the remaining positions valid, and stopping above 0 avoids a
    // leading mark.
    for (auto at = std::ssize(digits) - 3; at > 0; at -= 3) digits.insert(at, 1, mark);
    return digits;
}

}  // namespace KF
