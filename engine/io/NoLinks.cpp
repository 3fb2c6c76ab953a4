/*
 * Reaches files under the data folder one folder at a time, each opened relative to the descriptor
 * of the one above, so that a symbolic link on the way is noticed rather than followed. Walk does
 * this for OpenFolder and FindFolder, and the other functions act on the last name of the path in
 * the folder these give. RemoveLink deletes a link that is met, after which the step is tried
 * again or the name counts as missing.
 */
#include "engine/io/NoLinks.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Environment.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

// The error is passed in, because a caller that makes further system calls before failing has to
// save errno first.
[[noreturn]] void FailWith(int error) {
    throw std::system_error(error, std::generic_category());
}

/// Where the path lies under the data folder, or empty when it lies outside.
std::filesystem::path InsideData(const std::filesystem::path& real) {
    const std::filesystem::path& data = Host().dataRoot;
    if (data.empty()) return {};
    // This compares text only and resolves no link. With the data folder "/d/app",
    // "/d/app/files/a" gives "files/a", "/d/app" itself gives ".", and "/d/other" gives
    // "../other", which counts as outside.
    const std::filesystem::path inside = real.lexically_normal().lexically_relative(data.lexically_normal());
    return inside.empty() || *inside.begin() == ".." ? std::filesystem::path() : inside;
}

/// As the game names it: the device path.
std::string Shown(const std::filesystem::path& real) {
    const std::filesystem::path inside = InsideData(real);
    return inside.empty() ? real.string() : "/" + inside.string();
}

/// The folder `real` in `folder`, made when it is missing and `make` is true.
Descriptor Step(const Descriptor& folder, const std::filesystem::path& real, bool make) {
    const std::string name = real.filename();
    // A link is removed and a folder is made in its place; more than that is something else at work.
    for (int tries = 0; tries < 3; ++tries) {
        // Whether a link makes this fail with ELOOP or ENOTDIR does not matter: each error but
        // ENOENT goes to RemoveLink, which looks at the name itself.
        const int opened = openat(folder.Get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (opened >= 0) return Descriptor(opened);
        const int error = errno;
        if (error == ENOENT) {
            if (!make) return Descriptor();
            // EEXIST means that someone else made it in the meantime, and the next round opens it.
            // A link takes all three rounds: removed in the first, replaced by a folder in the
            // second, opened in the third.
            if (mkdirat(folder.Get(), name.c_str(), 0755) != 0 && errno != EEXIST) FailWith(errno);
        } else if (!NoLinks::RemoveLink(folder, real)) {
            FailWith(error);
        }
    }
    FailWith(ELOOP);
}

Descriptor Walk(const std::filesystem::path& real, bool make) {
    const std::filesystem::path inside = InsideData(real);
    // The data folder, and one of the player's choosing outside it, are taken as they are.
    const std::filesystem::path start = inside.empty() ? real : Host().dataRoot;
    std::error_code reportedByOpen;
    // A failure here is not looked at, because the open below then fails too and gives the error.
    if (make) std::filesystem::create_directories(start, reportedByOpen);
    Descriptor folder(open(start.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder) {
        if (errno == ENOENT && !make) return {};
        FailWith(errno);
    }
    std::filesystem::path reached = start;
    for (const std::filesystem::path& step : inside) {
        if (step.empty() || step == ".") continue;
        // The folder above stays open until Step returns, and the assignment then closes it. The
        // path grows along with the walk to give Step its name and the warning its text.
        folder = Step(folder, reached /= step, make);
        if (!folder) break;
    }
    return folder;
}

}  // namespace

Descriptor::~Descriptor() {
    if (mNumber >= 0) close(mNumber);
}

bool NoLinks::RemoveLink(const Descriptor& folder, const std::filesystem::path& real) {
    struct stat found {};
    const std::string name = real.filename();
    // AT_SYMLINK_NOFOLLOW describes the link instead of its target. False also covers a failed
    // call, so callers then report the error they had saved.
    if (fstatat(folder.Get(), name.c_str(), &found, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISLNK(found.st_mode)) return false;
    if (unlinkat(folder.Get(), name.c_str(), 0) != 0) return false;
    Log::Post(LogType::Warning, fmt::format("'{}' was a symbolic link, and is removed.", Shown(real)));
    return true;
}

Descriptor NoLinks::OpenFolder(const std::filesystem::path& real) {
    return Walk(real, true);
}

Descriptor NoLinks::FindFolder(const std::filesystem::path& real) {
    return Walk(real, false);
}

Descriptor NoLinks::OpenFile(const std::filesystem::path& real, int flags) {
    return OpenFile(OpenFolder(real.parent_path()), real, flags);
}

Descriptor NoLinks::OpenFile(const Descriptor& folder, const std::filesystem::path& real, int flags) {
    for (int tries = 0; tries < 2; ++tries) {
        // O_NOFOLLOW turns a link at this name into ELOOP. The first try may spend itself on
        // removing it, and the second creates the file.
        const int opened =
            openat(folder.Get(), real.filename().c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | flags, 0644);
        if (opened >= 0) return Descriptor(opened);
        const int error = errno;
        if (error != ELOOP || !RemoveLink(folder, real)) FailWith(error);
    }
    FailWith(ELOOP);
}

Descriptor NoLinks::OpenToRead(const std::filesystem::path& real) {
    if (InsideData(real).empty()) {
        Descriptor file(open(real.c_str(), O_RDONLY | O_CLOEXEC));
        if (!file && errno != ENOENT) FailWith(errno);
        return file;
    }
    const Descriptor folder = FindFolder(real.parent_path());
    if (!folder) return {};
    const int opened = openat(folder.Get(), real.filename().c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (opened >= 0) return Descriptor(opened);
    const int error = errno;
    if (error == ENOENT || (error == ELOOP && RemoveLink(folder, real))) return {};
    FailWith(error);
}

void NoLinks::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    const Descriptor fromFolder = FindFolder(from.parent_path());
    // Checked before OpenFolder, so that a missing source leaves no new folders at the
    // destination.
    if (!fromFolder) FailWith(ENOENT);
    const Descriptor toFolder = OpenFolder(to.parent_path());
    if (renameat(fromFolder.Get(), from.filename().c_str(), toFolder.Get(), to.filename().c_str()) != 0)
        FailWith(errno);
}

void NoLinks::Remove(const std::filesystem::path& real) {
    const Descriptor folder = FindFolder(real.parent_path());
    if (!folder) return;
    struct stat found {};
    if (fstatat(folder.Get(), real.filename().c_str(), &found, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT) return;
        FailWith(errno);
    }
    // The way there has just been walked, and removing a folder's content follows no link in it.
    if (S_ISDIR(found.st_mode)) {
        std::filesystem::remove_all(real);
    } else if (unlinkat(folder.Get(), real.filename().c_str(), 0) != 0 && errno != ENOENT) {
        FailWith(errno);
    }
}

}  // namespace Engine
