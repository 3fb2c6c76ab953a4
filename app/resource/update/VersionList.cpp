#include "app/resource/update/VersionList.h"

#include <fstream>

#include <fmt/format.h>
#include <zlib.h>

#include "app/core/AppError.h"
#include "engine/fields/Json.h"
#include "engine/io/Files.h"

namespace App {

using namespace Engine;

int FileStamp::HashOf(std::string_view bytes, int hashSoFar) {
    const auto soFar = static_cast<uint32_t>(hashSoFar);
    return static_cast<int>(crc32_z(soFar, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

int FileStamp::HashOfFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::vector<char> piece(size_t{1} << 20);
    int hash = 0;
    while (stream.read(piece.data(), std::ssize(piece)) || stream.gcount() > 0) {
        hash = HashOf({piece.data(), static_cast<size_t>(stream.gcount())}, hash);
    }
    if (!stream.eof()) throw FileError(fmt::format("Can not read '{}'.", file.string()));
    return hash;
}

std::string FileStamp::RemoteName(std::string_view name) const {
    return fmt::format("{}.{:08x}.gz", name, static_cast<uint32_t>(HashCode));
}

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
        if (!resource.Name.starts_with("Assets/") || !Files::StaysInside(resource.Name)) {
            throw AppError(fmt::format("The resource '{}' leaves its folder.", resource.Name));
        }
    }
    return list;
}

void VersionList::ListFields(Fields& fields) {
    fields("InternalResourceVersion", InternalResourceVersion);
    fields("Resources", Resources);
}

}  // namespace App
