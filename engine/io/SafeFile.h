#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

enum class WriteStep { Open, Write, Sync, Rename };

/// A file that is only ever replaced whole, so that a crash or a full disk leaves the old content or the new, never a
/// mixture.
class SafeFile {
public:
    static constexpr std::string_view kPreviousSuffix = ".previous";
    static constexpr std::string_view kDamagedSuffix = ".damaged";
    /// How many files are kept aside: the latest ones, which have the highest numbers after the suffix.
    static constexpr int kAsideKept = 3;

    /// By its device path.
    explicit SafeFile(std::string_view path);

    /// Creates the folders above the file. Throws a FileError that names it. May be called on any thread.
    void Replace(std::string_view content) const;
    /// As Replace, and keeps what the file held for Load to fall back on.
    void Save(std::string_view content) const;

    /// Hands the content to `parse`, which throws when it is damaged. A file that can not be read or parsed is set
    /// aside, with a warning, and the previous one is tried. False when there were files and none could be used.
    bool Load(const std::function<void(const std::string&)>& parse) const;
    /// Moves the file to a name that nothing has, so that it is never overwritten. Gives that name.
    std::string SetAside() const;
    /// As SetAside, for what the file held before a reader mended it.
    std::string KeepAside(std::string_view content) const;

    /// For tests: from now on, and at most until the run ends, that step of every write fails as on a full disk. It
    /// succeeds the first times that are asked for: a write syncs the file and then its folder, and Save renames twice.
    static void FailAt(std::optional<WriteStep> step, int succeedingFirst = 0);

private:
    SafeFile Previous() const { return SafeFile(mPath + std::string(kPreviousSuffix)); }
    bool Exists() const;
    bool TryLoad(const std::function<void(const std::string&)>& parse) const;
    void Store(std::string_view content, bool keepPrevious) const;
    /// Puts something aside under the next name, and forgets the oldest beyond kAsideKept.
    std::string Aside(const std::function<void(const std::string&)>& put) const;

    std::string mPath;
    std::filesystem::path mReal;
};

}  // namespace Engine
