/*
 * Hashes files, names them for the server and reads the version list from JSON. Parse checks every
 * resource name before the list is handed out, since the updater joins those names to folder
 * paths.
 */
#include "app/resource/update/VersionList.h"

#include <cerrno>
#include <system_error>
#include <vector>

#include <fmt/format.h>
#include <unistd.h>
#include <zlib.h>

#include "app/core/AppError.h"
#include "engine/core/Strings.h"
#include "engine/fields/Json.h"
#include "engine/io/Files.h"
#include "engine/io/NoLinks.h"

namespace App {

using namespace Engine;

// Passing the last result back in continues the CRC: hashing "a" and then "b" equals hashing "ab".
// The casts keep the bits, so a hash may be negative as an int.
int FileStamp::HashOf(std::string_view bytes, int hashSoFar) {
    const auto soFar = static_cast<uint32_t>(hashSoFar);
    return static_cast<int>(crc32_z(soFar, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

int FileStamp::HashOfFile(const std::filesystem::path& file) try {
    // A stored file behind a link is not ours, and counts as missing.
    const Descriptor opened = NoLinks::OpenToRead(file);
    // Any failure to open is reported as a file that does not exist.
    if (!opened) throw std::system_error(ENOENT, std::generic_category());
    std::vector<char> piece(size_t{1} << 20);
    int hash = 0;
    // Zero bytes mean the end. A read interrupted by a signal is repeated with the hash unchanged,
    // and an empty file hashes to 0.
    for (ssize_t got = 0; (got = read(opened.Get(), piece.data(), piece.size())) != 0;) {
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw std::system_error(errno, std::generic_category());
        hash = HashOf({piece.data(), static_cast<size_t>(got)}, hash);
    }
    return hash;
} catch (const std::system_error& error) {
    throw FileError(fmt::format("Can not read '{}': {}.", file.string(), error.code().message()));
}

std::string FileStamp::RemoteName(std::string_view name) const {
    return fmt::format("{}.{:08x}.gz", name, static_cast<uint32_t>(HashCode));
}

// The stamp's four values are listed beside the name, not as a nested object.
void ResourceInfo::ListFields(Fields& fields) {
    fields("Name", Name);
    fields("Group", Group);
    fields("Length", Stamp.Length);
    fields("HashCode", Stamp.HashCode);
    fields("ZipLength", Stamp.ZipLength);
    fields("ZipHashCode", Stamp.ZipHashCode);
}

VersionList VersionList::Parse(std::string_view text) {
    auto list = FromJson<VersionList>(text);
    for (const ResourceInfo& resource : list.Resources) {
        // One bad name refuses the whole list. The prefix also keeps resources apart from the list
        // file, which lies directly in the store.
        if (!resource.Name.starts_with("Assets/") || !Files::StaysInside(resource.Name)) {
            throw AppError(fmt::format("The resource '{}' leaves its folder.", Printable(resource.Name)));
        }
    }
    return list;
}

void VersionList::ListFields(Fields& fields) {
    fields("InternalResourceVersion", InternalResourceVersion);
    fields("Resources", Resources);
}

}  // namespace App
