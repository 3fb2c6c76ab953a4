/*
 * Writes a format argument according to the type it holds. Numbers go through NumberText, except
 * for hexadecimal integers, which are written from their bits.
 */
#include "framework/core/text/FormatArg.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "framework/core/text/NumberText.h"

namespace KF {
namespace {

// NaN and the infinities have no decimal digits, so they are answered before NumberText, which
// needs a finite value.
std::string RealText(double value, int significantDigits, std::string_view format) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return NumberText(value, significantDigits).Write(format);
}

}  // namespace

std::string FormatArg::Integer::ToString(std::string_view format) const {
    if (!format.starts_with('X') && !format.starts_with('x')) {
        // The bits are sign-extended, so subtracting them from 0 in unsigned arithmetic gives the
        // magnitude, even for the lowest 64-bit number.
        return NumberText(negative, negative ? 0 - bits : bits).Write(format);
    }
    // Cuts the sign extension back to the argument's own size: a 4-byte -1 gives "FFFFFFFF", not
    // sixteen digits.
    const uint64_t ownBits = bits & (~uint64_t{0} >> (64 - 8 * bytes));
    const int width = Engine::ParseNumber<uint8_t>(format.substr(1)).value_or(1);
    return format.front() == 'X' ? fmt::format("{:0{}X}", ownBits, width) : fmt::format("{:0{}x}", ownBits, width);
}

std::string FormatArg::ToString(std::string_view format) const {
    const auto write = [format]<class T>(const T& value) {
        if constexpr (std::same_as<T, float>) {
            return RealText(value, NumberText::kFloatDigits, format);
        } else if constexpr (std::same_as<T, double>) {
            return RealText(value, NumberText::kDoubleDigits, format);
        } else if constexpr (requires { value.ToString(format); }) {
            return value.ToString(format);
        } else {
            // Texts and single characters ignore the format.
            return std::string() += value;
        }
    };
    return std::visit(write, mValue);
}

}  // namespace KF
