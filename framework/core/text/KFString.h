#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/fields/Json.h"
#include "framework/core/text/FormatArg.h"
#include "framework/core/text/KFStringExt.h"

/// Composite formatting, separator texts, durations and the texts of the log.
namespace KF::KFString {

/// Replaces each {index[,width][:format]} by that argument's text; see FormatArg. A negative width pads on the right,
/// and doubled braces stand for themselves. Throws a FormatError for a malformed placeholder or a missing argument.
std::string Format(std::string_view format, std::span<const FormatArg> args);

template <std::convertible_to<FormatArg>... Args>
std::string Format(std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return Format(format, std::span<const FormatArg>(list));
}

template <class T>
std::string ToJson(const T& object) {
    return Engine::ToJson(object, Engine::JsonStyle::Mapper);
}

template <class T>
T ToObject(std::string_view json) {
    return Engine::FromJson<T>(json, Engine::JsonStyle::Mapper);
}

/// No value for an empty text.
template <class T>
std::optional<std::vector<T>> ToArray(std::string_view str, char separator) {
    if (str.empty()) return std::nullopt;
    return KFStringExt::ToArray<T>(str, separator);
}

template <class T>
Engine::OrderedMap<T, int> ToDictionary(std::string_view str, char separator) {
    return str.empty() ? Engine::OrderedMap<T, int>() : KFStringExt::ToDictionary<T>(str, separator);
}

/// Cuts "key|value" in two. Anything else logs the complaint and gives "0" and "0" with false.
bool SplitKeyVal(std::string_view str, std::pair<std::string_view, std::string_view>& pair, std::string_view complaint);

template <class TKey, class TValue>
bool TryGetKeyVal(std::string_view str, std::pair<TKey, TValue>& pair,
                  std::string_view complaint = "KFString.TryGetKeyVal.keyValue.count is error") {
    std::pair<std::string_view, std::string_view> texts;
    const bool wellFormed = SplitKeyVal(str, texts, complaint);
    pair = {Parse<TKey>(texts.first), Parse<TValue>(texts.second)};
    return wellFormed;
}

/// Reads "key1|value1&key2|value2", passing over malformed pairs.
template <class TKey, class TValue>
std::vector<std::pair<TKey, TValue>> ToKeyValArray(std::string_view str) {
    std::vector<std::pair<TKey, TValue>> pairs;
    for (const std::string_view piece : Engine::Split(str, "&")) {
        if (std::pair<TKey, TValue> pair; TryGetKeyVal(piece, pair)) pairs.push_back(std::move(pair));
    }
    return pairs;
}

// A negative duration shows as zero.
std::string GetHourAndMinAndSec(int second);
/// Whole hours are dropped.
std::string GetMinAndSec(int second);
std::string GetDayAndHourAndMinAndSec(int second, std::string_view dayUnit = "天");
std::string GetDay(int second, std::string_view dayUnit);

/// Holds "class", "method", "file" and "line".
using StackFrame = Engine::OrderedMap<std::string, std::string>;

/// The exception's name and its text.
std::array<std::string, 2> GetMessageParts(std::string_view message);
std::vector<StackFrame> ParseStackTraceString(std::string_view stackTraceString);
std::optional<StackFrame> ParseFrameString(std::string_view regex, std::string_view frameString);

}  // namespace KF::KFString
