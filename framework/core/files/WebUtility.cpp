/*
 * Encodes and decodes percent escapes byte by byte, without regard to characters: a UTF-8 "é"
 * becomes "%C3%A9" and back.
 */
#include "framework/core/files/WebUtility.h"

#include <charconv>
#include <cstdint>

#include <fmt/format.h>

namespace KF {
namespace {

bool IsUnreservedInUri(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

}  // namespace

std::string WebUtility::EscapeString(std::string_view s) {
    std::string escaped;
    for (const char c : s) {
        // The cast matters where char is signed: a byte above 0x7F would otherwise be formatted as
        // a negative number.
        escaped += IsUnreservedInUri(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<uint8_t>(c));
    }
    return escaped;
}

std::string WebUtility::UnescapeString(std::string_view s) {
    constexpr size_t kEscapeLength = 3;
    std::string plain;
    while (!s.empty()) {
        uint8_t byte = 0;
        // Both digits must be consumed for an escape. In "%4G" parsing stops after the '4', so the
        // '%' is copied alone and "4G" follows as plain text. Two digits reach at most FF, which
        // fits the byte.
        const bool isEscape =
            s.size() >= kEscapeLength && s.front() == '%' &&
            std::from_chars(&s[1], s.data() + kEscapeLength, byte, 16).ptr == s.data() + kEscapeLength;
        plain += isEscape ? static_cast<char>(byte) : s.front();
        s.remove_prefix(isEscape ? kEscapeLength : 1);
    }
    return plain;
}

}  // namespace KF
