/*
 * Makes a uniquely named folder under the system's temporary directory and removes it on
 * destruction, ignoring errors.
 */
#include "engine/io/TempFolder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace Engine {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "thirteen-tricks-XXXXXX";
    // mkdtemp writes the final name over the X's in place.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Can not make a temporary folder.");
    mPath = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(mPath, ignored);
}

}  // namespace Engine
