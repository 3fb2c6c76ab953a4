#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/fields/Json.h"
#include "engine/io/SafeFile.h"

/// What the parts of the shell have in common.
namespace Desktop::ShellServices {

/// Calls an entry point of the platform component at the start of the next frame.
void Send(std::string method, std::string text);
/// The device's clock, in milliseconds since 1970.
int64_t NowMillis();
/// The device path of one of the shell's own files.
std::string FilePath(std::string_view name);

/// A record from the file of that name; a new one when the file is missing or damaged.
template <class Record>
Record Load(std::string_view name) {
    Record record;
    Engine::SafeFile(FilePath(name)).Load([&](const std::string& json) { record = Engine::FromJson<Record>(json); });
    return record;
}

/// False, with a warning, when the file could not be written.
bool Save(std::string_view name, const std::string& json);

}  // namespace Desktop::ShellServices
