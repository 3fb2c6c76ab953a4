#include "tools/bake/core/Files.h"

#include <algorithm>
#include <fstream>

#include "tools/bake/core/SourceError.h"

namespace fs = std::filesystem;

namespace Bake {

std::string ReadFile(const Path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw SourceError(file, "cannot be read");
    std::string bytes(fs::file_size(file), '\0');
    stream.read(bytes.data(), std::ssize(bytes));
    return bytes;
}

void WriteFile(const Path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    const Path partial = file.string() + ".partial";
    std::ofstream stream(partial, std::ios::binary);
    stream.write(bytes.data(), std::ssize(bytes));
    stream.close();
    if (!stream) throw std::runtime_error("cannot write " + file.string());
    fs::rename(partial, file);
}

std::vector<Path> ListFiles(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const Path& file = entry.path();
        if (!entry.is_regular_file() || file.filename().string().starts_with('.')) continue;
        if (extension.empty() || file.extension() == extension) files.push_back(file);
    }
    std::ranges::sort(files);
    return files;
}

std::vector<Path> ListFolders(const Path& folder) {
    std::vector<Path> folders;
    if (!fs::is_directory(folder)) return folders;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_directory()) folders.push_back(entry.path());
    }
    std::ranges::sort(folders);
    return folders;
}

}  // namespace Bake
