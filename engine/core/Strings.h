#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Without ASCII white space at either end.
std::string_view Trim(std::string_view text);

/// Cuts at each of the separator characters. Empty pieces are kept.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators);

/// The pieces between runs of white space.
std::vector<std::string_view> Words(std::string_view text);

/// For a name from outside in a message: each control byte as \xNN, so that a NUL does not end the message nor a line
/// break start another.
std::string Printable(std::string_view text);

/// No value unless the whole text is one number that fits.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

}  // namespace Engine
