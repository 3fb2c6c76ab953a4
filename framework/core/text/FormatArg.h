#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "framework/core/time/DateTime.h"

namespace KF {

/// One argument of KFString::Format. It refers to a text without owning it. An enum is written as its number, a bool as
/// "True" or "False", and an empty optional as nothing.
class FormatArg {
public:
    FormatArg(std::string_view text) : mValue(text) {}
    FormatArg(const std::string& text) : mValue(std::string_view(text)) {}
    FormatArg(const char* text) : mValue(std::string_view(text ? text : "")) {}
    FormatArg(float number) : mValue(number) {}
    FormatArg(double number) : mValue(number) {}
    FormatArg(DateTime time) : mValue(time) {}
    FormatArg(TimeSpan span) : mValue(span) {}

    template <std::integral T>
    FormatArg(T value) {
        if constexpr (std::same_as<T, bool>) {
            mValue = std::string_view(value ? "True" : "False");
        } else if constexpr (std::same_as<T, char>) {
            mValue = value;
        } else {
            mValue = Integer{std::cmp_less(value, 0), static_cast<uint64_t>(value), sizeof(T)};
        }
    }

    template <class T>
    requires std::is_enum_v<T> FormatArg(T value) : FormatArg(static_cast<std::underlying_type_t<T>>(value)) {}

    template <class T>
    FormatArg(const std::optional<T>& value) : FormatArg(value ? FormatArg(*value) : FormatArg("")) {}

    /// Numbers take the formats of NumberText, and integers also X; times take their patterns.
    std::string ToString(std::string_view format = {}) const;

private:
    struct Integer {
        bool negative;
        uint64_t bits;
        size_t bytes;

        std::string ToString(std::string_view format) const;
    };

    std::variant<std::string_view, char, Integer, float, double, DateTime, TimeSpan> mValue;
};

/// A value's text, as "{0:format}" would give it. A float shows at most 7 digits and a double 15.
inline std::string ToText(const FormatArg& value, std::string_view format = {}) {
    return value.ToString(format);
}

}  // namespace KF
