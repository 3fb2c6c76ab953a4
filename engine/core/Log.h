#pragma once

#include <string>

#include <fmt/format.h>

#include "engine/core/Signal.h"

namespace Engine {

enum class LogType { Error, Assert, Warning, Info, Exception };

struct LogEntry {
    LogType type = LogType::Info;
    std::string message;
    std::string stack;
};

/// The engine prints nothing itself: the program that hosts it listens to Received. Main thread only.
namespace Log {

Signal<const LogEntry&>& Received();

void Write(LogType type, std::string message, std::string stack = {});
/// From any thread: the main thread writes it as the next frame begins.
void Post(LogType type, std::string message);
/// Writes what was posted. Runtime calls it before each frame and as it ends.
void WritePosted();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log
}  // namespace Engine
