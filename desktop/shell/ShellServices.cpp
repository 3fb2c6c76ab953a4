/*
 * Gives the rest of the shell its messages to the game, its clock and its files. Messages are
 * posted to the platform component's node through the Java bridge.
 */
#include "desktop/shell/ShellServices.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/time/Time.h"
#include "framework/platform/PlatformComponentBase.h"

namespace Desktop {

using namespace Engine;

void ShellServices::Send(std::string method, std::string text) {
    Java().Post(std::string(KF::PlatformComponentBase::kNodePath), std::move(method), std::move(text));
}

int64_t ShellServices::NowMillis() {
    // Rounds down to whole milliseconds.
    return std::chrono::floor<std::chrono::milliseconds>(Time::UtcNow().time_since_epoch()).count();
}

std::string ShellServices::FilePath(std::string_view name) {
    return fmt::format("/shell/{}", name);
}

// A FileError is logged and becomes false, so callers can pass the outcome on as a status.
bool ShellServices::Save(std::string_view name, const std::string& json) {
    try {
        SafeFile(FilePath(name)).Save(json);
        return true;
    } catch (const FileError& error) {
        Log::Warning("{}", error.what());
        return false;
    }
}

}  // namespace Desktop
