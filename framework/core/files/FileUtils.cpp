/*
 * Wraps the engine's file layer with the project's folder conventions: game assets, external
 * storage and the read-write path. The two getters that create their folder go through
 * MakeFolderUnder, so the path they return can be written to at once. Paths under the read-write
 * root need GameEntryBase::Resource to be set.
 */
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

namespace {

std::string MakeFolderUnder(std::string_view root, std::string_view path) {
    std::string folder = EnginePathExtension::Combine({root, path});
    FileUtils::IsNotExistsToCreateDirectory(folder);
    return folder;
}

std::string_view FileNameOf(std::string_view path) {
    // Without a '/' rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name. The
    // result is a view into `path` and must not outlive it.
    return path.substr(path.rfind('/') + 1);
}

}  // namespace

std::vector<std::string> FileUtils::GetFiles(std::string_view path) {
    const std::string folder = fmt::format("Assets/GameMain/{}", path);
    // A missing folder gives an empty list instead of an error.
    if (!Files::FolderExists(folder)) return {};
    std::vector<std::string> names;
    // The folder part is dropped, so files of the same name in different subfolders appear as
    // equal entries.
    for (const std::string& file : Files::List(folder)) names.emplace_back(FileNameOf(file));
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
        Files::CreateFolder(filePath);
    } catch (const FileError& error) {
        // Rethrown as the same type with a prefix added to the message, so callers still catch a
        // FileError.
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

// Only joins the path; unlike GetReadWritePath it creates nothing.
std::string FileUtils::GetFileInReadWritePath(std::string_view fileName) {
    return EnginePathExtension::Combine({GameEntryBase::Resource->ReadWritePath(), fileName});
}

void FileUtils::DeleteDirectory(std::string_view path, bool isReadWritePath) {
    const std::string fullPath = isReadWritePath ? GetFileInReadWritePath(path) : std::string(path);
    // A folder that is not there is no error, and nothing is logged for it.
    if (!Files::FolderExists(fullPath)) return;
    Files::Delete(fullPath);
    KFDebug::Log("Remove:" + fullPath);
}

void FileUtils::RemoveEmptyDirectory(std::string_view sourcePath) {
    // Without this return, the CreateFolder at the end would create a folder that did not exist
    // before.
    if (!Files::FolderExists(sourcePath)) return;
    for (const std::string& file : Files::List(sourcePath)) {
        // Tested on the file name alone, so a folder called ".gitkeep" does not protect what lies
        // in it.
        const bool isKept = FileNameOf(file).find(".gitkeep") != std::string_view::npos;
        if (!isKept) Files::Delete(EnginePathExtension::Combine({sourcePath, file}));
    }
    KFDebug::Log(fmt::format("Remove:{}", sourcePath));
    // Has to follow the deletion of the files, since folders count as empty only then.
    Files::DeleteEmptyFolders(sourcePath);
    // Only the folders under it are to go.
    Files::CreateFolder(sourcePath);
}

std::string FileUtils::GetPlatformPath() {
    switch (Device().platform) {
        case DevicePlatform::Android: return "Android";
        case DevicePlatform::IPhone:
        case DevicePlatform::MacEditor: return "IOS";
        // Every platform not named above gets the Windows folder.
        default: return "Windows64";
    }
}

}  // namespace KF
