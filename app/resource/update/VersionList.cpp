#include "app/resource/update/VersionList.h"

#include <fmt/format.h>
#include <zlib.h>

#include "app/core/AppError.h"
#include "engine/core/Strings.h"
#include "engine/fields/Json.h"
#include "engine/io/Files.h"

namespace App {

using namespace Engine;

int FileStamp::HashOf(std::string_view bytes) {
    return static_cast<int>(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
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
