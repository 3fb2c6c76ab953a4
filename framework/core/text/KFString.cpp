/*
 * Fills composite formats and builds the duration texts on top of them. Format copies plain text
 * up to each brace and hands what lies between braces to FillPlaceholder, whose empty result
 * becomes a FormatError. The duration functions clamp negative seconds to zero.
 */
#include "framework/core/text/KFString.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/text/Utf8.h"

namespace KF::KFString {
namespace {

constexpr int kSecondsPerDay = 86'400;

/// The part of the text after the separator, which is cut off it.
std::optional<std::string_view> CutSuffix(std::string_view& text, char separator) {
    const size_t at = text.find(separator);
    if (at == std::string_view::npos) return std::nullopt;
    // The exchange returns the old, uncut text, so the suffix can still be taken from it after the
    // caller's view has been shortened.
    return std::exchange(text, text.substr(0, at)).substr(at + 1);
}

std::optional<std::string> FillPlaceholder(std::string_view placeholder, std::span<const FormatArg> args) {
    // The format is cut off first, as it may itself hold commas or further colons. "0,8:#,##0"
    // splits into index 0, width 8 and format "#,##0".
    const std::string_view format = CutSuffix(placeholder, ':').value_or("");
    const std::optional<int16_t> width = TryParse<int16_t>(CutSuffix(placeholder, ',').value_or("0"));
    const std::optional<size_t> index = TryParse<size_t>(placeholder);
    if (!width || !index || *index >= args.size()) return std::nullopt;

    std::string text = args[*index].ToString(format);
    if (*width == 0) return text;
    // Spaces go in front for a positive width and behind for a negative one. A text longer than
    // the width is never cut.
    return text.insert(*width > 0 ? 0 : text.size(), std::max(std::abs(*width) - Engine::Utf8::Length(text), 0), ' ');
}

}  // namespace

std::string Format(std::string_view format, std::span<const FormatArg> args) {
    std::string text;
    std::string_view rest = format;
    for (size_t brace = 0; (brace = rest.find_first_of("{}")) != std::string_view::npos;) {
        text += rest.substr(0, brace);
        rest.remove_prefix(brace);
        // Doubled braces must be tested before placeholders, so "{{0}}" gives "{0}" and fills
        // nothing.
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            text += rest.front();
            rest.remove_prefix(2);
            continue;
        }
        const size_t close = rest.find('}');
        // A close at 0 means that the text stands at a lone '}', which is an error like a '{' that
        // is never closed.
        const bool closed = close != 0 && close != std::string_view::npos;
        const auto filled = closed ? FillPlaceholder(rest.substr(1, close - 1), args) : std::nullopt;
        if (!filled) throw FormatError(format, fmt::format("a format for {} arguments", args.size()));
        text += *filled;
        rest.remove_prefix(close + 1);
    }
    return text += rest;
}

bool SplitKeyVal(std::string_view str, std::pair<std::string_view, std::string_view>& pair,
                 std::string_view complaint) {
    const std::vector<std::string_view> pieces = Engine::Split(str, "|");
    if (pieces.size() != 2) {
        Engine::Log::Error("{}", complaint);
        // TryGetKeyVal parses the pair even after a failure, and "0" can be read as a number where
        // an empty text could not.
        pair = {"0", "0"};
        return false;
    }
    pair = {pieces[0], pieces[1]};
    return true;
}

// Hours are not wrapped at a day: 90000 seconds give "25:00:00".
std::string GetHourAndMinAndSec(int second) {
    second = std::max(second, 0);
    return Format("{0:D2}:{1:D2}:{2:D2}", second / 3600, second / 60 % 60, second % 60);
}

std::string GetMinAndSec(int second) {
    second = std::max(second, 0);
    return Format("{0:D2}:{1:D2}", second % 3600 / 60, second % 60);
}

std::string GetDayAndHourAndMinAndSec(int second, std::string_view dayUnit) {
    // For 90061 seconds and the unit "d" this gives "1d 01:01:01"; the blank comes from GetDay. A
    // negative duration leaves a remainder of zero or less, which is clamped in turn.
    return GetDay(second, dayUnit) + GetHourAndMinAndSec(second % kSecondsPerDay);
}

std::string GetDay(int second, std::string_view dayUnit) {
    return Format("{0:D}{1} ", std::max(second, 0) / kSecondsPerDay, dayUnit);
}

}  // namespace KF::KFString
