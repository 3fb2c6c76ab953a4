#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace KF {

/// Files and folders, by the paths of Engine::Files. Failures throw an Engine::FileError.
class FileUtils {
public:
    /// The names of all files in and under "Assets/GameMain/<path>", sorted.
    static std::vector<std::string> GetFiles(std::string_view path);
    /// That folder of the external storage, created when it is missing.
    static std::string GetCustomPath(std::string_view path);
    static bool IsExists(std::string_view fileName);
    static void IsNotExistsToCreateDirectory(std::string_view filePath);
    /// Replaces any earlier content.
    static void CreateFile(std::string_view path, std::string_view contents);
    /// That folder under the read-write path, created when it is missing.
    static std::string GetReadWritePath(std::string_view path);
    static std::string GetFileInReadWritePath(std::string_view fileName);
    /// With everything in it.
    static void DeleteDirectory(std::string_view path, bool isReadWritePath);
    /// Deletes every file in and under the folder but the ".gitkeep" ones, and then the folders that are left empty.
    static void RemoveEmptyDirectory(std::string_view sourcePath);
    /// The folder in which a resource server keeps this platform's files.
    static std::string GetPlatformPath();
};

}  // namespace KF
