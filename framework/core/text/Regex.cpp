/*
 * Compiles a pattern once with PCRE2 and searches UTF-8 text with it. Find runs one search and
 * turns PCRE2's byte offsets into views, FindAll repeats it from a moving start, and JoinMatches
 * builds on FindAll. Copies of a Regex share one compiled pattern. A Match points into the
 * searched text, which must outlive it.
 */
#include "framework/core/text/Regex.h"

#include <algorithm>

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include "framework/core/text/Parse.h"

namespace KF {
namespace {

PCRE2_SPTR PatternBytes(std::string_view text) {
    // An empty view may hold a null pointer, so PCRE2 gets a real address with length 0.
    return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
}

}  // namespace

struct Regex::Code {
    std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> compiled;
};

Regex::Regex(std::string_view pattern) {
    constexpr uint32_t kOptions = PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF;
    int error = 0;
    PCRE2_SIZE where = 0;
    Code code{
        {pcre2_compile(PatternBytes(pattern), pattern.size(), kOptions, &error, &where, nullptr), pcre2_code_free}};
    if (!code.compiled) throw FormatError(pattern, "a regular expression");
    mCode = std::make_shared<Code>(std::move(code));
}

std::optional<Regex::Match> Regex::Find(std::string_view text, size_t from) const {
    const pcre2_code* code = mCode->compiled.get();
    const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> data(
        pcre2_match_data_create_from_pattern(code, nullptr), pcre2_match_data_free);
    if (pcre2_match(code, PatternBytes(text), text.size(), from, 0, data.get(), nullptr) < 0) return std::nullopt;

    const PCRE2_SIZE* bounds = pcre2_get_ovector_pointer(data.get());
    Match match{.offset = bounds[0]};
    match.groups.resize(pcre2_get_ovector_count(data.get()));
    for (auto& group : match.groups) {
        // PCRE2_UNSET marks a group that took no part, as the second one of (a)|(b) on "a"; its
        // slot stays without a value.
        if (bounds[0] != PCRE2_UNSET) group = text.substr(bounds[0], bounds[1] - bounds[0]);
        bounds += 2;
    }
    return match;
}

std::vector<Regex::Match> Regex::FindAll(std::string_view text) const {
    std::vector<Match> matches;
    size_t from = 0;
    while (std::optional<Match> match = Find(text, from)) {
        // Steps one byte past an empty match, or the same one would come back forever. Beyond the
        // end of the text PCRE2 reports an error, which ends the loop.
        from = match->offset + std::max<size_t>(match->Text().size(), 1);
        matches.push_back(*std::move(match));
    }
    return matches;
}

std::string Regex::JoinMatches(std::string_view text) const {
    std::string joined;
    for (const Match& match : FindAll(text)) joined += match.Text();
    return joined;
}

std::optional<std::string_view> Regex::Group(const Match& match, const char* name) const {
    const int number = pcre2_substring_number_from_name(mCode->compiled.get(), PatternBytes(name));
    // A negative number means no usable group of that name. Otherwise it is an index into the
    // groups, so the match must come from this same pattern.
    return number < 0 ? std::nullopt : match.groups.at(number);
}

}  // namespace KF
