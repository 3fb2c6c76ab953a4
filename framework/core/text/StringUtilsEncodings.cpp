/*
 * Turns text into forms that travel as plain characters, and back: Base64, gzip within Base64, and
 * AES written as Base64 or as hex pairs. Each decoder undoes its encoder's steps in reverse order.
 * They differ on bad input: Base64Decode gives back its input when the bytes are not text,
 * DecompressString throws, AesDecrypt returns no value, and DecryptByAES lets exceptions through.
 * EncryptByAES and DecryptByAES both take their cipher from AesOfConfiguration, so the two sides
 * must agree on the key and the AesIv setting.
 */
#include <stdexcept>

#include <fmt/format.h>

#include "app/core/Compression.h"
#include "engine/text/Utf8.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/KFConfigComponent.h"
#include "framework/core/KFConstant.h"
#include "framework/core/text/Base64.h"
#include "framework/core/text/StringUtils.h"

using namespace Engine;

namespace KF::StringUtils {
namespace {

std::string Utf16Bytes(std::string_view text) {
    std::string bytes;
    // Low byte first: "A" becomes 41 00.
    for (const char16_t unit : Utf8::ToUtf16(text))
        bytes.append({static_cast<char>(unit), static_cast<char>(unit >> 8)});
    return bytes;
}

std::string TextOfUtf16Bytes(std::string_view bytes) {
    std::u16string units;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        // The casts to uint8_t keep a byte above 7F from spreading its sign over the other half:
        // AC 20 gives 20AC.
        units += static_cast<char16_t>(static_cast<uint8_t>(bytes[i]) | static_cast<uint8_t>(bytes[i + 1]) << 8);
    }
    return Utf8::FromUtf16(units);
}

Aes AesOfConfiguration(std::string_view key) {
    constexpr int kKeyLength = 32;
    constexpr std::string_view kIvSetting = "AesIv";
    // A short key is refused, not padded. A longer one is cut below, so what follows the first 32
    // characters has no effect.
    if (Utf8::Length(key) < kKeyLength) throw AesError("The key needs at least 32 characters.");
    const std::string iv = GameEntryBase::KFConfig ? GameEntryBase::KFConfig->CustomStr(kIvSetting) : "";
    // An absent component and an empty setting both fall back to the constant.
    return {std::string(Utf8::Prefix(key, kKeyLength)), iv.empty() ? KFConstant::Config::AesIv : iv};
}

}  // namespace

std::string Base64Encode(std::string_view input) {
    return Base64::Encode(input);
}

std::string Base64Encode(TextEncoding encoding, std::string_view input) {
    return encoding == TextEncoding::Utf16 ? Base64::Encode(Utf16Bytes(input)) : Base64::Encode(input);
}

std::string Base64Decode(std::string_view input) {
    return Base64Decode(TextEncoding::Utf8, input);
}

std::string Base64Decode(TextEncoding encoding, std::string_view input) {
    const std::string bytes = Base64::Decode(input);
    // UTF-16 needs whole pairs of bytes, so "AA==", which holds a single byte, comes back as
    // "AA==".
    if (encoding == TextEncoding::Utf16) return bytes.size() % 2 == 0 ? TextOfUtf16Bytes(bytes) : std::string(input);
    return Utf8::IsValid(bytes) ? bytes : std::string(input);
}

std::string CompressString(std::string_view str) {
    return Base64::Encode(App::Compression::Compress(str));
}

// A reply whose bytes are damaged is refused rather than mended into a text that nobody sent.
std::string DecompressString(std::string_view str) {
    std::string text = App::Compression::Decompress(Base64::Decode(str));
    if (!Utf8::IsValid(text)) throw std::runtime_error("The decompressed bytes are not UTF-8");
    return text;
}

std::optional<std::string> AesEncrypt(std::string_view str, std::string_view key, std::string_view iv, CipherMode mode,
                                      PaddingMode padding) {
    if (str.empty()) return std::nullopt;
    return Base64::Encode(Aes{std::string(key), std::string(iv), mode, padding}.Encrypt(str));
}

std::optional<std::string> AesDecrypt(std::string_view str, std::string_view key, std::string_view iv, CipherMode mode,
                                      PaddingMode padding) {
    if (str.empty()) return std::nullopt;
    // The Aes is built inside the try, so an unusable key or vector also ends in no value, where
    // AesEncrypt throws.
    try {
        return Utf8::Repair(Aes{std::string(key), std::string(iv), mode, padding}.Decrypt(Base64::Decode(str)));
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

std::string EncryptByAES(std::string_view input, std::string_view key) {
    const std::string bytes = AesOfConfiguration(key).Encrypt(input);
    // As uint8_t each byte is a number from 0 to 255, where a plain char could be negative. The
    // bytes 3F and 07 give "3F-07".
    return fmt::format("{:02X}", fmt::join(std::vector<uint8_t>(bytes.begin(), bytes.end()), "-"));
}

std::string DecryptByAES(std::string_view input, std::string_view key) {
    constexpr std::string_view kByteOrderMark = "\uFEFF";
    std::string bytes;
    for (const std::string_view pair : Split(input, "-")) bytes += static_cast<char>(ParseHex<uint8_t>(pair));
    const std::string text = Utf8::Repair(AesOfConfiguration(key).Decrypt(bytes));
    // Drops one leading mark, which takes three bytes in UTF-8, and leaves later ones in the text.
    return text.substr(text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0);
}

}  // namespace KF::StringUtils
