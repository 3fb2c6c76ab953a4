#include "framework/core/files/FileUtils.h"

#include <algorithm>

#include "app/resource/ResourceComponent.h"
#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/KFDebug.h"
#include "framework/core/files/EnginePathExtension.h"

namespace KF {

using namespace Engine;
namespace fs = std::filesystem;

namespace {

/// Runs a change on the real folder behind a device path.
void ChangeFolder(std::string_view path, const std::function<void(const fs::path&)>& change) {
    if (!path.starts_with('/')) throw FileError(fmt::format("Can not change '{}': the package is read-only.", path));
    try {
        change(Files::Resolve(path));
    } catch (const fs::filesystem_error& error) {
        throw FileError(fmt::format("Can not change '{}': {}.", path, error.code().message()));
    }
}

std::string MakeFolderUnder(std::string_view root, std::string_view path) {
    std::string folder = EnginePathExtension::Combine({root, path});
    FileUtils::IsNotExistsToCreateDirectory(folder);
    return folder;
}

void EmptyFolder(const fs::path& folder) {
    for (const fs::directory_entry& entry : std::vector(fs::directory_iterator(folder), {})) {
        if (entry.is_directory() && !entry.is_symlink()) {
            EmptyFolder(entry.path());
            if (fs::is_empty(entry.path())) fs::remove(entry.path());
        } else if (entry.path().filename().string().find(".gitkeep") == std::string::npos) {
            fs::remove(entry.path());
        }
    }
}

}  // namespace

std::vector<std::string> FileUtils::GetFiles(std::string_view path) {
    const fs::path folder = Files::Resolve(fmt::format("Assets/GameMain/{}", path));
    std::vector<std::string> names;
    if (!fs::is_directory(folder)) return names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) names.push_back(entry.path().filename());
    }
    std::ranges::sort(names);
    Log::Info("{}", names.size());
    return names;
}

std::string FileUtils::GetCustomPath(std::string_view path) {
    return MakeFolderUnder(Files::kExternalStoragePath, path);
}

bool FileUtils::IsExists(std::string_view fileName) {
    return Files::Exists(fileName);
}

void FileUtils::IsNotExistsToCreateDirectory(std::string_view filePath) {
    try {
        ChangeFolder(filePath, [](const fs::path& folder) { fs::create_directories(folder); });
    } catch (const FileError& error) {
        throw FileError(fmt::format("创建目标目录失败：{}", error.what()));
    }
}

void FileUtils::CreateFile(std::string_view path, std::string_view contents) {
    Files::Write(path, contents);
    KFDebug::Log(fmt::format("创建{}", path));
}

std::string FileUtils::GetReadWritePath(std::string_view path) {
    return MakeFolderUnder(GameEntryBase::Resource->ReadWritePath(), path);
}

std::string FileUtils::GetFileInReadWritePath(std::string_view fileName) {
    return EnginePathExtension::Combine({GameEntryBase::Resource->ReadWritePath(), fileName});
}

void FileUtils::DeleteDirectory(std::string_view path, bool isReadWritePath) {
    const std::string fullPath = isReadWritePath ? GetFileInReadWritePath(path) : std::string(path);
    ChangeFolder(fullPath, [&](const fs::path& folder) {
        if (!fs::is_directory(folder)) return;
        fs::remove_all(folder);
        KFDebug::Log("Remove:" + fullPath);
    });
}

void FileUtils::RemoveEmptyDirectory(std::string_view sourcePath) {
    ChangeFolder(sourcePath, [&](const fs::path& folder) {
        if (!fs::is_directory(folder)) return;
        EmptyFolder(folder);
        KFDebug::Log(fmt::format("Remove:{}", sourcePath));
    });
}

std::string FileUtils::GetPlatformPath() {
    switch (Device().platform) {
        case DevicePlatform::Android: return "Android";
        case DevicePlatform::IPhone:
        case DevicePlatform::MacEditor: return "IOS";
        default: return "Windows64";
    }
}

}  // namespace KF
