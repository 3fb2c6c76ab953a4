/*
 * Maps game paths to real files under the package or data root and does the file work on them.
 * Resolve applies the overlay and keeps paths inside their root, and operations that change files
 * go through ResolveWritable, which first refuses package paths. ActOnFile wraps the system work,
 * so that its errors become FileErrors with the game's path instead of the real one.
 */
#include "engine/io/Files.h"

#include <algorithm>
#include <cerrno>
#include <map>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Environment.h"
#include "engine/core/PerRun.h"
#include "engine/core/Strings.h"
#include "engine/io/NoLinks.h"

namespace Engine {
namespace {

struct PackageOverlay {
    // The transparent comparison lets Resolve search with a string_view without building a string.
    std::map<std::string, std::string, std::less<>> devicePaths;
};

/// Runs a call that throws a std::system_error, and names the device path when it fails.
template <class Call>
void ActOnFile(std::string_view action, std::string_view path, Call call) {
    try {
        call();
    } catch (const std::system_error& error) {
        throw FileError(fmt::format("Can not {} '{}': {}.", action, path, error.code().message()));
    }
}

void PruneEmptyFolders(const std::filesystem::path& folder) {
    // The status is that of a link itself, so a link to a folder is not followed.
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(folder))) return;
    // Children go first, so a folder that held only empty folders is empty itself by the time it
    // is tested.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) PruneEmptyFolders(entry.path());
    if (std::filesystem::is_empty(folder)) std::filesystem::remove(folder);
}

std::string ReadWholeFile(const std::filesystem::path& real, std::string_view path) {
    std::string content;
    ActOnFile("read", path, [&] {
        const Descriptor file = NoLinks::OpenToRead(real);
        struct stat found {};
        // The size comes from the open descriptor, so it belongs to the very file that is read,
        // even if the path is replaced meanwhile. Without a descriptor the error is ENOENT,
        // otherwise the errno of fstat.
        if (!file || fstat(file.Get(), &found) != 0)
            throw std::system_error(file ? errno : ENOENT, std::generic_category());
        content.resize(found.st_size);
        // One read may return less than was asked for, so it repeats until the measured size is
        // filled. Bytes added to the file after that are not read.
        for (size_t done = 0; done < content.size();) {
            const ssize_t got = read(file.Get(), content.data() + done, content.size() - done);
            if (got < 0 && errno == EINTR) continue;
            // A file that grows shorter as it is read is no whole file either.
            if (got <= 0) throw std::system_error(got < 0 ? errno : EIO, std::generic_category());
            done += got;
        }
    });
    return content;
}

// The mode is the flag that sets Write and Append apart: O_TRUNC or O_APPEND.
void Store(std::string_view path, std::string_view content, int mode) {
    ActOnFile("write", path, [&] {
        const Descriptor file = NoLinks::OpenFile(Files::ResolveWritable(path), mode);
        while (!content.empty()) {
            const ssize_t written = write(file.Get(), content.data(), content.size());
            if (written < 0 && errno != EINTR) throw std::system_error(errno, std::generic_category());
            // After an interrupted call `written` is -1, which remove_prefix would take as a huge
            // size. As 0 it leaves the content unchanged for another try. If 4 of 10 bytes were
            // written, the last 6 remain.
            content.remove_prefix(std::max<ssize_t>(written, 0));
        }
    });
}

}  // namespace

std::filesystem::path Files::Resolve(std::string_view path) {
    const auto& overlay = PerRun<PackageOverlay>().devicePaths;
    // Must come before the root is chosen: a relative package path may turn into an absolute
    // device path here, which then lies under the data root. The result is not looked up again.
    if (const auto updated = overlay.find(path); updated != overlay.end()) path = updated->second;
    // Without its leading slash the path can be joined to a root instead of replacing it.
    // Normalizing turns "a/../b" into "b" and "a/../../b" into "../b", so a path that climbs out
    // is known by its first step.
    const std::filesystem::path inside = std::filesystem::path(path).relative_path().lexically_normal();
    // System calls end a path at a zero byte, so the file opened would not be the one checked.
    if ((!inside.empty() && *inside.begin() == "..") || path.find('\0') != std::string_view::npos) {
        throw FileError(fmt::format("The path '{}' leaves its folder.", Printable(path)));
    }
    return (path.starts_with('/') ? Host().dataRoot : Host().packageRoot) / inside;
}

std::filesystem::path Files::ResolveWritable(std::string_view path) {
    if (!path.starts_with('/')) throw FileError(fmt::format("Can not write '{}': the package is read-only.", path));
    return Resolve(path);
}

void Files::Overlay(std::string packagePath, std::string devicePath) {
    PerRun<PackageOverlay>().devicePaths.insert_or_assign(std::move(packagePath), std::move(devicePath));
}

bool Files::StaysInside(std::string_view name) {
    // As unsigned values, the bytes of non-ASCII UTF-8 letters are above the space. As signed ones
    // they could be negative and be refused as control characters.
    const auto isOdd = [](unsigned char byte) { return byte < ' ' || byte == '\\'; };
    const auto isNoName = [](std::string_view step) { return step.empty() || step == "." || step == ".."; };
    return std::ranges::none_of(name, isOdd) && std::ranges::none_of(Split(name, "/"), isNoName);
}

bool Files::Exists(std::string_view path) {
    std::error_code countsAsMissing;
    // The error code keeps a failed lookup from throwing, but Resolve still throws for a path that
    // leaves its folder. A folder gives false.
    return std::filesystem::is_regular_file(Resolve(path), countsAsMissing);
}

std::string Files::Read(std::string_view path) {
    return ReadWholeFile(Resolve(path), path);
}

std::string Files::ReadResolved(const std::filesystem::path& real) {
    // There is no game path here, so errors show only the file's own name.
    return ReadWholeFile(real, real.filename().native());
}

void Files::Write(std::string_view path, std::string_view content) {
    // The old content goes when the file is opened. A caller that must never leave a partial file
    // writes to another path and then uses Move.
    Store(path, content, O_TRUNC);
}

void Files::Append(std::string_view path, std::string_view content) {
    Store(path, content, O_APPEND);
}

void Files::Move(std::string_view from, std::string_view to) {
    // A system error names `from`, even when it arose at `to`.
    ActOnFile("move", from, [&] { NoLinks::Rename(ResolveWritable(from), ResolveWritable(to)); });
}

void Files::Delete(std::string_view path) {
    ActOnFile("delete", path, [&] { NoLinks::Remove(ResolveWritable(path)); });
}

bool Files::FolderExists(std::string_view path) {
    std::error_code countsAsMissing;
    return std::filesystem::is_directory(Resolve(path), countsAsMissing);
}

void Files::CreateFolder(std::string_view path) {
    ActOnFile("create", path, [&] { NoLinks::OpenFolder(ResolveWritable(path)); });
}

std::vector<std::string> Files::List(std::string_view folder) {
    std::vector<std::string> files;
    if (!FolderExists(folder)) return files;
    ActOnFile("list", folder, [&] {
        const std::filesystem::path real = Resolve(folder);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(real)) {
            // A file at "b/c.txt" below the folder is listed as just that, without the real root.
            if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(real));
        }
    });
    // Directory iteration has no fixed order, so sorting makes the result repeatable.
    std::ranges::sort(files);
    return files;
}

void Files::DeleteEmptyFolders(std::string_view folder) {
    ActOnFile("delete", folder, [&] {
        const std::filesystem::path real = ResolveWritable(folder);
        if (NoLinks::FindFolder(real)) PruneEmptyFolders(real);
    });
}

}  // namespace Engine
