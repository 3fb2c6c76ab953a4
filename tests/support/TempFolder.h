#pragma once

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "engine/io/TempFolder.h"

namespace Testing {

using Engine::TempFolder;

/// The folder that holds the programs and Assets/.
inline std::filesystem::path BuildFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

/// Each file under a folder with what it holds, each folder with "/", and each link with where it leads.
inline std::map<std::string, std::string> FolderContents(const std::filesystem::path& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        std::string& content = contents[entry.path().lexically_relative(folder).string()];
        if (entry.is_symlink()) {
            content = "-> " + std::filesystem::read_symlink(entry.path()).string();
        } else if (entry.is_directory()) {
            content = "/";
        } else {
            content = (std::ostringstream() << std::ifstream(entry.path(), std::ios::binary).rdbuf()).str();
        }
    }
    return contents;
}

}  // namespace Testing
