#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/text/Aes.h"
#include "framework/core/text/KFString.h"

namespace KF {

/// UTF-16 is little-endian, without a byte-order mark.
enum class TextEncoding { Utf8, Utf16 };

/// Text operations for names, versions, count-downs and the wire.
namespace StringUtils {

using KFString::GetDayAndHourAndMinAndSec;
using KFString::GetHourAndMinAndSec;
using KFString::GetMinAndSec;

template <class T>
auto GetArray(std::string_view str, char separator) {
    return KFString::ToArray<T>(str, separator);
}

template <class T>
auto GetDictionary(std::string_view str, char separator) {
    return KFString::ToDictionary<T>(str, separator);
}

template <class TKey, class TValue>
auto GetKeyValArray(std::string_view str) {
    return KFString::ToKeyValArray<TKey, TValue>(str);
}

template <class TKey, class TValue>
bool TryGetKeyVal(std::string_view str, std::pair<TKey, TValue>& pair) {
    return KFString::TryGetKeyVal(str, pair, "StringUtils.GetArray.keyValue.count is error");
}

std::string Wrap(std::string_view str);
std::string SpecialCharacters(std::string_view str);
/// The digits and minus signs of a name, read as one number. Throws a FormatError when they make none.
int GetNumbers(std::string_view eName);
/// True when the first is the same or newer, comparing the dotted numbers; missing ones count as 0.
bool CompareVersion(std::string_view softVersion1, std::string_view softVersion2);
/// Only Chinese ideographs, ASCII letters and digits.
bool IsLegalName(std::string_view input);
/// Cuts a longer text to at most `maxLength` bytes of whole characters, and adds "...".
std::string GetLastString(std::string_view input, int maxLength);

/// The time left until a stored time; empty once it has come.
std::string GetSurplusTime(int64_t endMillis, bool showDay);
/// The time left in this day (type 1), week (2) or month (3).
std::string GetSurplusTime(int type, bool showDay);
/// A size in bytes, as "1.50 MB".
std::string GetLengthString(int64_t length);

std::string Base64Encode(std::string_view input);
std::string Base64Encode(TextEncoding encoding, std::string_view input);
/// Throws a FormatError for what is not Base64. Bytes that are not text give back the input.
std::string Base64Decode(std::string_view input);
std::string Base64Decode(TextEncoding encoding, std::string_view input);

/// Gzip, then Base64.
std::string CompressString(std::string_view str);
/// Throws when the input is damaged, or would grow beyond 64 MiB.
std::string DecompressString(std::string_view str);

/// In Base64. No value for an empty text; throws an AesError for an unusable key or vector.
std::optional<std::string> AesEncrypt(std::string_view str, std::string_view key, std::string_view iv, CipherMode mode,
                                      PaddingMode padding);
/// No value for an empty text, or on any failure.
std::optional<std::string> AesDecrypt(std::string_view str, std::string_view key, std::string_view iv, CipherMode mode,
                                      PaddingMode padding);
/// CBC with the first 32 characters of the key and the configuration's AesIv, written as "3F-A0-07". Both throw on
/// failure.
std::string EncryptByAES(std::string_view input, std::string_view key);
std::string DecryptByAES(std::string_view input, std::string_view key);

}  // namespace StringUtils
}  // namespace KF
