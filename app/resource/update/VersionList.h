#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Fields;
}

namespace App {

/// What a file must be, as it is used and as it travels (gzip). The hashes are CRC-32.
struct FileStamp {
    int Length = 0;
    int HashCode = 0;
    int ZipLength = 0;
    int ZipHashCode = 0;

    /// Of bytes that follow those whose hash is given.
    static int HashOf(std::string_view bytes, int hashSoFar = 0);
    /// Of a real file, read a piece at a time. Throws a FileError when it can not be read.
    static int HashOfFile(const std::filesystem::path& file);
    bool Matches(std::string_view bytes) const { return std::ssize(bytes) == Length && HashOf(bytes) == HashCode; }
    /// A file's name on the server holds its hash, so that no cache on the way can serve an older one.
    std::string RemoteName(std::string_view name) const;
};

struct ResourceInfo {
    /// Its path in the package, "Assets/...".
    std::string Name;
    std::string Group;
    FileStamp Stamp;

    void ListFields(Engine::Fields& fields);
};

/// Every resource of one resource version, as `bake --update` lists them.
struct VersionList {
    static constexpr std::string_view kName = "VersionList.json";

    int InternalResourceVersion = 0;
    std::vector<ResourceInfo> Resources;

    /// Throws when the text is malformed, or a resource would lie outside the assets' folder.
    static VersionList Parse(std::string_view text);
    void ListFields(Engine::Fields& fields);
};

}  // namespace App
