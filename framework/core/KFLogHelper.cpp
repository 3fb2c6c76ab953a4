/*
 * Connects one listener to the engine's log and keeps its state in a LogHook held by PerRun, which
 * both public methods reach. Each entry goes first to the crash reporter, if it is a fault, and
 * then to the log file. The file part stays idle until InitFileStream has stored a path.
 */
#include "framework/core/KFLogHelper.h"

#include <fmt/format.h>

#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/io/Files.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/KFConfigComponent.h"
#include "framework/core/files/EnginePathExtension.h"
#include "framework/core/text/KFString.h"
#include "framework/core/time/DateTime.h"
#include "framework/platform/PlatformComponentBase.h"

namespace KF {

using namespace Engine;

namespace {

struct LogHook {
    Scope listener;
    /// Empty until the file has been started.
    std::string filePath;
    bool isForwarding = false;
};

// Asked again for each entry, so a change of the setting takes effect during the run. Before the
// configuration component exists the answer is no.
bool WantsLogFile() {
    return GameEntryBase::KFConfig && GameEntryBase::KFConfig->IsLogLocalWriter();
}

void ForwardToCrashReporter(LogHook& hook, const LogEntry& entry) {
    // The exchange stands last, so the flag goes up only when a report will really be made. A
    // nested call finds it up and leaves without lowering it.
    const bool isFault = entry.type == LogType::Error || entry.type == LogType::Exception;
    // The reporter logs too, and what it logs must not come back to it.
    if (!isFault || !GameEntryBase::Platform || std::exchange(hook.isForwarding, true)) return;
    Guarded([&] {
        const auto [name, reason] = KFString::GetMessageParts(entry.message);
        GameEntryBase::Platform->RecordCustomException(name, reason, entry.stack);
    });
    // Left up, the flag would keep back every later fault of the run.
    hook.isForwarding = false;
}

void AppendToLogFile(const LogHook& hook, const LogEntry& entry) {
    if (hook.filePath.empty() || !WantsLogFile()) return;
    try {
        Files::Append(hook.filePath, fmt::format("{}\n{}\n", entry.message, entry.stack));
    } catch (const FileError&) {
        // There is nowhere to report it; the next message tries again.
    }
}

}  // namespace

void KFLogHelper::LogMessageReceived() {
    // The file comes before the listener, so the first entry heard can already be written.
    if (WantsLogFile()) InitFileStream();
    LogHook& hook = PerRun<LogHook>();
    hook.listener.Reset();
    Log::Received().Connect(hook.listener, [&hook](const LogEntry& entry) {
        ForwardToCrashReporter(hook, entry);
        AppendToLogFile(hook, entry);
    });
}

void KFLogHelper::InitFileStream() {
    const std::string startTime = DateTime::Now().ToString("yyyy-MM-dd-HH-mm-ss");
    const std::string name = fmt::format("{}_Log_{}.txt", Device().productName, startTime);
    const std::string path = EnginePathExtension::Combine({Files::kExternalStoragePath, name});
    try {
        Files::Write(path, "");
        // Stored only after the write has succeeded. After a failure at the first start the path
        // stays empty, and AppendToLogFile does nothing.
        PerRun<LogHook>().filePath = path;
    } catch (const FileError& error) {
        Log::Warning("There will be no log file. {}", error.what());
    }
}

}  // namespace KF
