#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace KF {

/// A number as decimal digits, from which all its texts are written. Rounding works on those digits and takes halves
/// away from zero, so 2.675 gives 2.68 although the nearest double lies below it.
class NumberText {
public:
    static constexpr int kFloatDigits = 7;
    static constexpr int kDoubleDigits = 15;

    NumberText(bool negative, uint64_t magnitude);
    /// For a finite value.
    NumberText(double value, int significantDigits);

    /// `format` is empty, one of the letters D, E, F, G, N and P with an optional precision, or a picture such as
    /// "0.##", "00" and "#,##0.0%". Throws a FormatError for any other letter.
    std::string Write(std::string_view format) const;

private:
    // These leave out the sign.
    std::string Standard(char letter, int precision);
    std::string Picture(std::string_view picture);
    std::string General(int precision);
    std::string Scientific(int minDecimals, int maxDecimals, int exponentDigits);
    std::string Fixed(int minWholeDigits, int minDecimals, int maxDecimals, bool grouped);

    void RoundToDigits(int count);
    char DigitAt(int index) const;

    bool mNegative;
    /// Without zeros at either end, so empty for zero.
    std::string mDigits;
    /// How many digits stand before the decimal point.
    int mPoint;
    int mSignificantDigits;
};

/// Puts the mark before every third character from the right.
std::string GroupDigits(std::string digits, char mark);

}  // namespace KF
