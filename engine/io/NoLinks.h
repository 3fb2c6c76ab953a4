#pragma once

#include <filesystem>
#include <string>
#include <utility>

namespace Engine {

/// An open file or folder of the system's, closed with this object.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int number) : mNumber(number) {}
    ~Descriptor();
    Descriptor(Descriptor&& other) noexcept : mNumber(std::exchange(other.mNumber, -1)) {}
    Descriptor& operator=(Descriptor other) noexcept {
        std::swap(mNumber, other.mNumber);
        return *this;
    }

    int Get() const { return mNumber; }
    explicit operator bool() const { return mNumber >= 0; }
    /// Hands it over to whoever closes it.
    int Release() { return std::exchange(mNumber, -1); }

private:
    int mNumber = -1;
};

/// Writing under the data folder without following a symbolic link found there, so that nothing outside it is ever
/// written through one. The way from the data folder is walked a folder at a time, and each is opened as a real folder.
/// A link where a folder or file of ours should be is removed (the link, never what it leads to) with a warning, and
/// counts as missing. A real path outside the data folder is walked from the folder that holds it. All may be called
/// on any thread, and throw a std::system_error.
namespace NoLinks {

/// A folder by its real path, made with those above it when missing.
Descriptor OpenFolder(const std::filesystem::path& real);
/// As OpenFolder, but makes nothing: none when the folder is missing.
Descriptor FindFolder(const std::filesystem::path& real);
/// Opens a file for writing, with O_WRONLY | O_CREAT and these flags, and makes the folders above it.
Descriptor OpenFile(const std::filesystem::path& real, int flags);
/// As OpenFile, of a name in an open folder.
Descriptor OpenFile(const Descriptor& folder, const std::filesystem::path& real, int flags);
/// For reading: none when it or a folder on the way is missing, or is a link. Outside the data folder, as it is.
Descriptor OpenToRead(const std::filesystem::path& real);
/// Removes a link of that name in the folder, with the warning. False when there is none.
bool RemoveLink(const Descriptor& folder, const std::filesystem::path& real);
/// Puts a file in the place of another, or of a link there, in one step, and makes the folders above it.
void Rename(const std::filesystem::path& from, const std::filesystem::path& to);
/// A file or a link, or a folder with all that is in it. One that does not exist is no failure.
void Remove(const std::filesystem::path& real);

}  // namespace NoLinks
}  // namespace Engine
