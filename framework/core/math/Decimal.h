#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace KF {

/// A base-10 number of 28 significant digits, in which 0.1 is exact. It is kept as its digits: made for a few
/// calculations, not for speed.
class Decimal {
public:
    explicit Decimal(int64_t whole = 0) : mDigits(std::to_string(whole)) {}

    /// Digits with an optional sign and point.
    static std::optional<Decimal> TryParse(std::string_view text);
    /// Never in exponent form, and without trailing zeros.
    const std::string& ToString() const { return mDigits; }

    Decimal operator+(const Decimal& other) const;
    Decimal operator-(const Decimal& other) const;
    Decimal operator*(const Decimal& other) const;
    /// Throws std::domain_error for a zero divisor.
    Decimal operator/(const Decimal& other) const;
    bool operator<(const Decimal& other) const { return (*this - other).mDigits.starts_with('-'); }
    bool operator==(const Decimal&) const = default;

private:
    struct Exact;

    std::string mDigits;
};

}  // namespace KF
