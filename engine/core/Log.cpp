/*
 * Hands each entry to the listeners of one per-run signal: at once through Write, or later by way
 * of a locked queue that Post fills and WritePosted drains into Write. LogCurrentException turns
 * the exception in flight into an entry.
 */
#include "engine/core/Log.h"

#include <mutex>
#include <vector>

#include "engine/core/PerRun.h"
#include "engine/core/TypeName.h"

namespace Engine {
namespace {

// A listener may log, or throw, in turn; this is where that stops.
constexpr int kMaxLogNesting = 4;

struct LogState {
    Signal<const LogEntry&> received;
    int nesting = 0;
};

/// Not in PerRun, because workers post to it.
struct PostedEntries {
    std::mutex mutex;
    std::vector<LogEntry> entries;
};

PostedEntries& Posted() {
    static PostedEntries posted;
    return posted;
}

}  // namespace

Signal<const LogEntry&>& Log::Received() {
    return PerRun<LogState>().received;
}

void Log::Write(LogType type, std::string message, std::string stack) {
    LogState& state = PerRun<LogState>();
    // Four Writes may be nested; an entry from a fifth is dropped.
    if (state.nesting == kMaxLogNesting) return;
    ++state.nesting;
    state.received.Emit(LogEntry{type, std::move(message), std::move(stack)});
    --state.nesting;
}

void Log::Post(LogType type, std::string message) {
    const std::scoped_lock lock(Posted().mutex);
    Posted().entries.push_back(LogEntry{type, std::move(message)});
}

void Log::WritePosted() {
    std::vector<LogEntry> entries;
    {
        // The lock is held for the swap only, so a listener may Post while these are written; what
        // it posts waits for the next call.
        const std::scoped_lock lock(Posted().mutex);
        entries.swap(Posted().entries);
    }
    for (LogEntry& entry : entries) Write(entry.type, std::move(entry.message));
}

void LogCurrentException() noexcept {
    try {
        // Rethrown to learn its type; with no exception in flight this would terminate the
        // program.
        throw;
    } catch (const std::exception& error) {
        Log::Write(LogType::Exception, fmt::format("{}: {}", TypeName(typeid(error)), error.what()));
    } catch (...) {
        Log::Write(LogType::Exception, "Exception: of an unknown type");
    }
}

}  // namespace Engine
