/*
 * Calculates on numbers stored as decimal text: both operands become wide working numbers, and the
 * result is rounded back to text. Results and parsed input all pass through Round, which leaves
 * one spelling for each value. The defaulted operator== compares texts and relies on that.
 */
#include "framework/core/math/Decimal.h"

#include <algorithm>
#include <stdexcept>

#include <boost/multiprecision/cpp_dec_float.hpp>

#include "framework/core/text/Parse.h"

namespace KF {

/// The working form, wide enough that a product loses nothing before it is rounded.
struct Decimal::Exact {
    using Number =
        boost::multiprecision::number<boost::multiprecision::cpp_dec_float<64>, boost::multiprecision::et_off>;

    static Number Of(const Decimal& decimal) { return Number(decimal.mDigits); }

    static Decimal Round(const Number& number) {
        constexpr int kDigits = 28;
        // The order is the exponent of the first digit: 123.45 has order 2, so three whole digits
        // and 25 decimals.
        const int wholeDigits = abs(number) < 1 ? 0 : static_cast<int>(number.backend().order()) + 1;
        // One decimal at least guarantees a point where the zero trimming stops; without it 100
        // would shrink to "1".
        std::string text = number.str(std::max(kDigits - wholeDigits, 1), std::ios::fixed);
        text.erase(text.find_last_not_of('0') + 1);
        if (text.ends_with('.')) text.pop_back();
        Decimal rounded;
        // A tiny negative number can round to "-0". Keeping the default "0" makes it equal to zero
        // and not less than it.
        if (text != "-0") rounded.mDigits = std::move(text);
        return rounded;
    }
};

std::optional<Decimal> Decimal::TryParse(std::string_view text) {
    const std::string bare = BareNumber(text, true);
    // The character check refuses exponents and words; the number parser then judges where signs
    // and points stand.
    if (bare.find_first_not_of("-.0123456789") != std::string::npos || !KF::TryParse<double>(bare)) return std::nullopt;
    return Exact::Round(Exact::Number(bare));
}

Decimal Decimal::operator+(const Decimal& other) const {
    return Exact::Round(Exact::Of(*this) + Exact::Of(other));
}

Decimal Decimal::operator-(const Decimal& other) const {
    return Exact::Round(Exact::Of(*this) - Exact::Of(other));
}

Decimal Decimal::operator*(const Decimal& other) const {
    return Exact::Round(Exact::Of(*this) * Exact::Of(other));
}

Decimal Decimal::operator/(const Decimal& other) const {
    if (other == Decimal()) throw std::domain_error("A decimal was divided by zero.");
    return Exact::Round(Exact::Of(*this) / Exact::Of(other));
}

}  // namespace KF
