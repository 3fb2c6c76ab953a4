#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The device's file system. A relative path ("Assets/...") lies in the read-only package; an absolute one is a device
/// path and lies under the data directory. Neither can leave its folder. Failures throw a FileError naming the path.
namespace Files {

constexpr std::string_view kPersistentDataPath = "/files";
constexpr std::string_view kExternalStoragePath = "/storage/emulated/0";

/// The real file behind a path, for libraries and workers that open it themselves.
std::filesystem::path Resolve(std::string_view path);

bool Exists(std::string_view path);
std::string Read(std::string_view path);
/// Both create the folders above the file.
void Write(std::string_view path, std::string_view content);
void Append(std::string_view path, std::string_view content);

}  // namespace Files
}  // namespace Engine
