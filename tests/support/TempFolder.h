#pragma once

#include "engine/io/TempFolder.h"

namespace Testing {

using Engine::TempFolder;

/// The folder that holds the programs and Assets/.
inline std::filesystem::path BuildFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace Testing
