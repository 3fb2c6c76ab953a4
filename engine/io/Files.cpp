#include "engine/io/Files.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include <fmt/format.h>

#include "engine/core/Environment.h"

namespace Engine {
namespace {

[[noreturn]] void FailOnFile(std::string_view action, std::string_view path) {
    throw FileError(fmt::format("Can not {} '{}': {}.", action, path, std::strerror(errno)));
}

void Store(std::string_view path, std::string_view content, std::ios::openmode mode) {
    if (!path.starts_with('/')) throw FileError(fmt::format("Can not write '{}': the package is read-only.", path));
    const std::filesystem::path real = Files::Resolve(path);
    std::error_code reportedByOpen;
    std::filesystem::create_directories(real.parent_path(), reportedByOpen);
    std::ofstream file(real, std::ios::binary | mode);
    file << content << std::flush;
    if (!file) FailOnFile("write", path);
}

}  // namespace

std::filesystem::path Files::Resolve(std::string_view path) {
    const std::filesystem::path inside = std::filesystem::path(path).relative_path().lexically_normal();
    if ((!inside.empty() && *inside.begin() == "..") || path.find('\0') != std::string_view::npos) {
        throw FileError(fmt::format("The path '{}' leaves its folder.", path));
    }
    return (path.starts_with('/') ? Host().dataRoot : Host().packageRoot) / inside;
}

bool Files::Exists(std::string_view path) {
    std::error_code countsAsMissing;
    return std::filesystem::is_regular_file(Resolve(path), countsAsMissing);
}

std::string Files::Read(std::string_view path) {
    const std::filesystem::path real = Resolve(path);
    std::error_code error;
    const auto size = std::filesystem::file_size(real, error);
    if (error) throw FileError(fmt::format("Can not read '{}': {}.", path, error.message()));

    std::string content(size, '\0');
    std::ifstream file(real, std::ios::binary);
    if (!file.read(content.data(), static_cast<std::streamsize>(size))) FailOnFile("read", path);
    return content;
}

void Files::Write(std::string_view path, std::string_view content) {
    Store(path, content, std::ios::trunc);
}

void Files::Append(std::string_view path, std::string_view content) {
    Store(path, content, std::ios::app);
}

}  // namespace Engine
