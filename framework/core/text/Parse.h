#pragma once

#include <charconv>
#include <concepts>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Strings.h"

namespace KF {

/// A text or value is not of the form that was asked for.
class FormatError : public std::runtime_error {
public:
    /// Reads "'12x' is not a number." A long text is cut short.
    FormatError(std::string_view text, std::string_view expected);
};

/// "true" or "false" in any letter case.
std::optional<bool> TryParseBool(std::string_view text);
/// Without blanks at the ends and a leading plus sign, and without group separators when those are allowed.
std::string BareNumber(std::string_view text, bool allowGroups);

/// Reads a string, bool or number the way people write them: blanks around it and a plus sign are allowed.
template <class T>
std::optional<T> TryParse(std::string_view text) {
    if constexpr (std::same_as<T, std::string>) {
        return std::string(text);
    } else if constexpr (std::same_as<T, bool>) {
        return TryParseBool(text);
    } else {
        return Engine::ParseNumber<T>(BareNumber(text, std::floating_point<T>));
    }
}

/// As TryParse, but throws a FormatError.
template <class T>
T Parse(std::string_view text) {
    std::optional<T> value = TryParse<T>(text);
    if (!value) throw FormatError(text, std::same_as<T, bool> ? "true or false" : "a number of the expected kind");
    return *std::move(value);
}

/// Hexadecimal digits without a prefix. Throws a FormatError for anything else, or a number that does not fit.
template <std::unsigned_integral T>
T ParseHex(std::string_view text) {
    const std::string_view digits = Engine::Trim(text);
    T value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    if (error != std::errc() || end != digits.data() + digits.size()) throw FormatError(text, "a hexadecimal number");
    return value;
}

}  // namespace KF
