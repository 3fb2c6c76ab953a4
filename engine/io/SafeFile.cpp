/*
 * Replaces a file by writing a ".new" file beside it, syncing that and renaming it into place.
 * Store does this for Replace and Save, and Save first renames the old file to ".previous". Load
 * tries the file and then the previous one, and moves a file that can not be used to a numbered
 * ".damaged" name. Inside a write, errors travel as std::system_error, and Store turns them into a
 * FileError with the device path.
 */
#include "engine/io/SafeFile.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "engine/io/NoLinks.h"

namespace Engine {
namespace {

// Equals no real step, so no write is made to fail.
constexpr WriteStep kNoWriteStep{-1};
/// Not in PerRun, because workers read it.
std::atomic<WriteStep> failingWriteStep = kNoWriteStep;
/// How many more times that step succeeds before it fails.
std::atomic<int> stepsBeforeFailure = 0;

/// Takes one step of a write: a system call that gives a negative number on failure.
template <class Call>
auto TakeWriteStep(WriteStep step, Call call) {
    // Only the chosen step counts down. fetch_sub gives the value before: starting from 1, the
    // first call sees 1 and goes on, the second sees 0 and fails, and so do later ones.
    if (failingWriteStep.load() == step && stepsBeforeFailure.fetch_sub(1) <= 0)
        throw std::system_error(ENOSPC, std::generic_category());
    while (true) {
        const auto result = call();
        if (result >= 0) return result;
        // A call that a signal interrupted is simply made again.
        if (errno != EINTR) throw std::system_error(errno, std::generic_category());
    }
}

void Write(const Descriptor& file, std::string_view content) {
    while (!content.empty()) {
        // The system may take only part of the content: if it takes 4 of 10 bytes, the loop goes
        // on with the other 6.
        content.remove_prefix(
            TakeWriteStep(WriteStep::Write, [&] { return write(file.Get(), content.data(), content.size()); }));
    }
}

void Sync(const Descriptor& file) {
    // EINVAL: the file system has no such thing, as with folders on some network drives.
    TakeWriteStep(WriteStep::Sync, [&] { return fsync(file.Get()) == 0 || errno == EINVAL ? 0 : -1; });
}

/// Both names are of files in the folder.
void RenameAsWriteStep(const Descriptor& folder, const std::filesystem::path& from, const std::filesystem::path& to) {
    TakeWriteStep(WriteStep::Rename,
                  [&] { return renameat(folder.Get(), from.filename().c_str(), folder.Get(), to.filename().c_str()); });
}

}  // namespace

SafeFile::SafeFile(std::string_view path) : mPath(path), mReal(Files::ResolveWritable(path)) {}

void SafeFile::Replace(std::string_view content) const {
    Store(content, false);
}

void SafeFile::Save(std::string_view content) const {
    Store(content, true);
}

void SafeFile::Store(std::string_view content, bool keepPrevious) const {
    const std::filesystem::path temporary = mReal.string() + ".new";
    Descriptor folder;
    try {
        folder = NoLinks::OpenFolder(mReal.parent_path());
        Descriptor file;
        // O_TRUNC empties a temporary file that an interrupted write left behind under the same
        // name.
        TakeWriteStep(WriteStep::Open, [&] { return (file = NoLinks::OpenFile(folder, temporary, O_TRUNC)).Get(); });
        Write(file, content);
        // The content has to be on the disk before the rename, or a crash could leave the final
        // name on an incomplete file.
        Sync(file);
        // Exists counts a link as a file, so one left here would be kept as the previous file.
        NoLinks::RemoveLink(folder, mReal);
        // Between the two renames there is only the previous file, which Load then takes.
        if (keepPrevious && Exists()) RenameAsWriteStep(folder, mReal, mReal.string().append(kPreviousSuffix));
        RenameAsWriteStep(folder, temporary, mReal);
        // Makes the renames themselves last through a crash, since they are changes to the folder.
        Sync(folder);
    } catch (const std::system_error& error) {
        // After the last rename the temporary name is gone, and this call changes nothing.
        if (folder) unlinkat(folder.Get(), temporary.filename().c_str(), 0);
        throw FileError(fmt::format("Can not write '{}': {}.", mPath, error.code().message()));
    }
}

bool SafeFile::Load(const std::function<void(const std::string&)>& parse) const {
    const SafeFile previous = Previous();
    // With neither file there, as on a first run, `parse` is not called and this is no failure.
    if (!Exists() && !previous.Exists()) return true;
    return TryLoad(parse) || previous.TryLoad(parse);
}

bool SafeFile::TryLoad(const std::function<void(const std::string&)>& parse) const {
    if (!Exists()) return false;
    try {
        parse(Files::Read(mPath));
        return true;
    } catch (const std::exception& damage) {
        Log::Warning("'{}' can not be used: {}", mPath, damage.what());
    }
    try {
        // The damaged file has to leave its name, or the next Save would rename it over the good
        // previous one.
        Log::Info("'{}' is kept as '{}'.", mPath, SetAside());
    } catch (const FileError& error) {
        Log::Warning("{}", error.what());
    }
    return false;
}

std::string SafeFile::SetAside() const {
    return Aside([&](const std::string& aside) { Files::Move(mPath, aside); });
}

std::string SafeFile::KeepAside(std::string_view content) const {
    // Writes a copy and leaves the file itself where it is, unlike SetAside.
    return Aside([&](const std::string& aside) { SafeFile(aside).Replace(content); });
}

std::string SafeFile::Aside(const std::function<void(const std::string&)>& put) const {
    const std::string prefix = mReal.filename().string().append(kDamagedSuffix);
    std::vector<int> numbers;
    std::error_code countsAsEmpty;
    for (const auto& entry : std::filesystem::directory_iterator(mReal.parent_path(), countsAsEmpty)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix)) continue;
        const std::string_view number = std::string_view(name).substr(prefix.size());
        // The bare suffix stands for number 1, and the names after it end in 2, 3 and so on.
        if (number.empty()) numbers.push_back(1);
        if (const std::optional<int> parsed = ParseNumber<int>(number); parsed && *parsed > 1)
            numbers.push_back(*parsed);
    }
    const auto nameOf = [&](int number) {
        return number == 1 ? fmt::format("{}{}", mPath, kDamagedSuffix)
                           : fmt::format("{}{}{}", mPath, kDamagedSuffix, number);
    };
    // One above the highest, not the first gap, so that a higher number is always the later file.
    const int next = numbers.empty() ? 1 : std::ranges::max(numbers) + 1;
    // If this throws, none of the older files has been deleted yet.
    put(nameOf(next));
    for (const int number : numbers) {
        // With 1, 2 and 3 present, the new file is 4 and number 1 goes, which leaves three.
        if (number <= next - kAsideKept) Files::Delete(nameOf(number));
    }
    return nameOf(next);
}

bool SafeFile::Exists() const {
    std::error_code countsAsMissing;
    // symlink_status does not follow a link, so even one that leads nowhere exists. An error
    // counts as missing.
    return std::filesystem::exists(std::filesystem::symlink_status(mReal, countsAsMissing));
}

void SafeFile::FailAt(std::optional<WriteStep> step, int succeedingFirst) {
    // The count is stored before the step, so a worker that sees the step sees its count too.
    stepsBeforeFailure = succeedingFirst;
    failingWriteStep = step.value_or(kNoWriteStep);
    AtShutdown([] { failingWriteStep = kNoWriteStep; });
}

}  // namespace Engine
