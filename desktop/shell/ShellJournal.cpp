/*
 * Appends calls to a local file as lines of JSON. Record builds the whole line first, because its
 * length decides whether the current file must be moved aside before the write.
 */
#include "desktop/shell/ShellJournal.h"

#include <nlohmann/json.hpp>

#include "desktop/shell/ShellCall.h"
#include "desktop/shell/ShellServices.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace Desktop {

using namespace Engine;

namespace {

void MakeRoomInJournal(size_t bytes) {
    const std::filesystem::path file = Files::Resolve(ShellServices::FilePath(ShellJournal::kFile));
    // The limit is 262,144 bytes. A file of 262,000 takes a line of 144, but one of 145 moves it
    // aside first, and the append then starts a new file.
    if (exists(file) && file_size(file) + bytes > ShellJournal::kMaxFileBytes) {
        rename(file, file.parent_path() / ShellJournal::kOlderFile);
    }
}

}  // namespace

void ShellJournal::Record(const ShellCall& call) {
    if (mHasFailed) return;
    const Json record{{"time", ShellServices::NowMillis()}, {"method", call.method}, {"args", call.ArgumentsAsJson()}};
    const std::string line = DumpJson(record) + '\n';
    // Such a line would not fit even in an empty file.
    if (line.size() > kMaxFileBytes) return;
    try {
        MakeRoomInJournal(line.size());
        // Filesystem errors are runtime errors too, so a failed rename also ends the journal.
        Files::Append(ShellServices::FilePath(kFile), line);
    } catch (const std::runtime_error& error) {
        mHasFailed = true;
        Log::Warning("The journal is not kept: {}", error.what());
    }
}

}  // namespace Desktop
