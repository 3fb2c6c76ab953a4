#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Bake {

/// Splits at every one of the separators and keeps empty pieces.
std::vector<std::string> Split(std::string_view text, std::string_view separators);

/// Splits at white space; there are no empty words.
std::vector<std::string> SplitWords(std::string_view text);

/// Lines end at LF or CRLF; a final line break adds no line.
std::vector<std::string> SplitLines(std::string_view text);

std::string_view Trim(std::string_view text, std::string_view characters = " \t");

/// No value unless the whole text is a number that fits.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace Bake
