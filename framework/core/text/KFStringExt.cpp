/*
 * Replaces, strips and searches within a single UTF-8 text, giving back new values and leaving the
 * input alone.
 */
#include "framework/core/text/KFStringExt.h"

#include "engine/text/Utf8.h"
#include "framework/core/text/Regex.h"

namespace KF::KFStringExt {

std::string ToWrap(std::string_view target) {
    return ReplaceAll(target, "\\n", "\n");
}

std::string ToBlank(std::string_view target) {
    return ReplaceAll(target, "\\u3000", "\u3000");
}

std::string RemoveWhitespace(std::string_view target) {
    static const Regex kVisibleRun(R"(\S+)");
    return kVisibleRun.JoinMatches(target);
}

// A character beyond U+FFFF takes two units, so in "😀b" the 'b' is at 2.
std::vector<int> AllIndexOf(std::string_view target, char16_t value) {
    std::vector<int> positions;
    int position = 0;
    for (const char16_t unit : Engine::Utf8::ToUtf16(target)) {
        if (unit == value) positions.push_back(position);
        ++position;
    }
    return positions;
}

// Works from left to right and does not search the replacements again: "aaa" with "aa" turned into
// "b" gives "ba". An empty `from` would match at 0 forever, so it leaves the text unchanged.
std::string ReplaceAll(std::string_view target, std::string_view from, std::string_view to) {
    std::string result;
    for (size_t at = 0; !from.empty() && (at = target.find(from)) != std::string_view::npos;) {
        result.append(target.substr(0, at)).append(to);
        target.remove_prefix(at + from.size());
    }
    return result.append(target);
}

}  // namespace KF::KFStringExt
