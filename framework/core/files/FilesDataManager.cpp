/*
 * Keeps line-based text files: CreateFile adds a line to the end, and LoadFile gives the lines
 * back without their line ends. Calling CreateFile again with the same name therefore extends the
 * file instead of starting it anew.
 */
#include "framework/core/files/FilesDataManager.h"

#include <sstream>

#include <fmt/format.h>

#include "engine/io/Files.h"
#include "framework/core/KFDebug.h"
#include "framework/core/files/EnginePathExtension.h"

namespace KF {

using namespace Engine;

void FilesDataManager::CreateFile(std::string_view name, std::string_view info) {
    CreateFile(Files::kPersistentDataPath, name, info);
}

void FilesDataManager::CreateFile(std::string_view path, std::string_view name, std::string_view info) {
    KFDebug::Log(path);
    Files::Append(EnginePathExtension::Combine({path, name}), fmt::format("{}\n", info));
}

std::optional<std::vector<std::string>> FilesDataManager::LoadFile(std::string_view path, std::string_view name) {
    std::istringstream text;
    try {
        text.str(Files::Read(EnginePathExtension::Combine({path, name})));
    } catch (const FileError&) {
        // Keeps an unreadable file apart from an empty one, which gives an empty vector.
        return std::nullopt;
    }
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) {
        // getline splits at '\n' only, so "a\r\nb\n" would otherwise yield "a\r" as its first
        // line.
        if (line.ends_with('\r')) line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

void FilesDataManager::DeleteFile(std::string_view path, std::string_view name) {
    const std::string file = EnginePathExtension::Combine({path, name});
    // Files::Delete also removes folders, as FileUtils::DeleteDirectory uses it, so a folder is
    // refused first.
    if (Files::FolderExists(file)) throw FileError(fmt::format("Can not delete '{}': it is a folder.", file));
    Files::Delete(file);
}

}  // namespace KF
