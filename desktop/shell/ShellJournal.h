#pragma once

#include <cstddef>
#include <string_view>

namespace Desktop {

struct ShellCall;

/// Analytics and crash records, a line of JSON each, in a local file that goes nowhere. A full file takes the place of
/// the one before it, so there are never more than two.
class ShellJournal {
public:
    static constexpr std::string_view kFile = "journal.jsonl";
    static constexpr std::string_view kOlderFile = "journal.older.jsonl";
    static constexpr size_t kMaxFileBytes = 256 * 1024;

    /// After a failure to write, which is logged once, it records nothing more.
    void Record(const ShellCall& call);

private:
    bool mHasFailed = false;
};

}  // namespace Desktop
