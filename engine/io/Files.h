#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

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
/// As Resolve, and refuses a path in the package.
std::filesystem::path ResolveWritable(std::string_view path);
/// From now on the package's path leads to the device's file, as after a resource update.
void Overlay(std::string packagePath, std::string devicePath);

/// For names from outside: whether it is a relative path of plain names, which stays in any folder it is joined to.
bool StaysInside(std::string_view name);

bool Exists(std::string_view path);
std::string Read(std::string_view path);
/// Of a real file. May be called on any thread.
std::string ReadResolved(const std::filesystem::path& real);
/// Both create the folders above the file.
void Write(std::string_view path, std::string_view content);
void Append(std::string_view path, std::string_view content);
/// Replaces the file at `to` in one step, and creates the folders above it.
void Move(std::string_view from, std::string_view to);
/// A file, or a folder with all that is in it. One that does not exist is no failure.
void Delete(std::string_view path);

bool FolderExists(std::string_view path);
/// With the folders above it.
void CreateFolder(std::string_view path);
/// The files in a folder and under it, as sorted paths from there; none when the folder does not exist.
std::vector<std::string> List(std::string_view folder);
/// Removes every folder under this one that holds no file at any depth, and this one too if it is such.
void DeleteEmptyFolders(std::string_view folder);

}  // namespace Files
}  // namespace Engine
