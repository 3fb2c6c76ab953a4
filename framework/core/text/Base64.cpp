/*
 * Converts between groups of three bytes and four digits of six bits, both packed into one 24-bit
 * number. Decode checks the whole text before it converts any of it.
 */
#include "framework/core/text/Base64.h"

#include <array>

#include "framework/core/text/Parse.h"

namespace KF::Base64 {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Bytes outside the alphabet map to 0, as 'A' does, so the table cannot detect bad input. Decode
// relies on this to read '=' as zero bits.
constexpr std::array<uint8_t, 256> kDigitValues = [] {
    std::array<uint8_t, 256> values{};
    for (size_t digit = 0; digit < kAlphabet.size(); ++digit) values[static_cast<uint8_t>(kAlphabet[digit])] = digit;
    return values;
}();

}  // namespace

std::string Encode(std::string_view bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t at = 0; at < bytes.size(); at += 3) {
        const size_t count = std::min<size_t>(3, bytes.size() - at);
        uint32_t group = 0;
        for (size_t i = 0; i < 3; ++i) group = group << 8 | (i < count ? static_cast<uint8_t>(bytes[at + i]) : 0);
        // A group of n bytes fills n + 1 digits, so the single byte "A" gives "QQ==".
        for (size_t i = 0; i < 4; ++i) text += i <= count ? kAlphabet[group >> (18 - 6 * i) & 63] : '=';
    }
    return text;
}

std::string Decode(std::string_view text) {
    std::string packed;
    for (const std::string_view word : Engine::Words(text)) packed += word;
    const size_t digits = packed.find_last_not_of('=') + 1;
    const size_t padding = packed.size() - digits;
    // The first character outside the alphabet may only be where the closing '=' signs begin,
    // which refuses "QQ=Q". An empty text passes, because npos + 1 is 0.
    if (packed.size() % 4 != 0 || padding > 2 || packed.find_first_not_of(kAlphabet) < digits) {
        throw FormatError(text, "Base64");
    }
    std::string bytes;
    bytes.reserve(packed.size() / 4 * 3);
    for (size_t at = 0; at < packed.size(); at += 4) {
        uint32_t group = 0;
        for (size_t i = 0; i < 4; ++i) group = group << 6 | kDigitValues[static_cast<uint8_t>(packed[at + i])];
        for (size_t i = 0; i < 3; ++i) bytes += static_cast<char>(group >> (16 - 8 * i) & 255);
    }
    // Each '=' stood for one missing byte: "QUI=" unpacks to three bytes, of which "AB" remain.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace KF::Base64
