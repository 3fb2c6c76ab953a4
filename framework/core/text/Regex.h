#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace KF {

/// A compiled regular expression over UTF-8 text, with Unicode classes and `(?<name>...)` groups.
class Regex {
public:
    struct Match {
        /// Views into the searched text, the whole match first. A group that took no part has no value.
        std::vector<std::optional<std::string_view>> groups;
        /// In bytes.
        size_t offset = 0;

        std::string_view Text() const { return *groups.front(); }
    };

    /// Throws a FormatError for a malformed pattern.
    explicit Regex(std::string_view pattern);

    std::optional<Match> Find(std::string_view text, size_t from = 0) const;
    std::vector<Match> FindAll(std::string_view text) const;
    /// The text with everything but the matches left out.
    std::string JoinMatches(std::string_view text) const;
    /// No value also when the pattern has no such group.
    std::optional<std::string_view> Group(const Match& match, const char* name) const;

private:
    struct Code;

    std::shared_ptr<const Code> mCode;
};

}  // namespace KF
