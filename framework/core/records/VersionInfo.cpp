/*
 * Lists the members of the version record under the keys that its data uses. The strings have to
 * match that data exactly, while the order of the members in the struct is free.
 */
#include "framework/core/records/VersionInfo.h"

#include "engine/fields/Fields.h"

namespace KF {

void VersionInfo::ListFields(Engine::Fields& fields) {
    fields("ForceGameUpdate", ForceGameUpdate);
    fields("LatestGameVersion", LatestGameVersion);
    fields("InternalGameVersion", InternalGameVersion);
    fields("InternalResourceVersion", InternalResourceVersion);
    fields("GameUpdateUrl", GameUpdateUrl);
    fields("GameUpdateTestUrl", GameUpdateTestUrl);
    fields("VersionListLength", VersionListLength);
    fields("VersionListHashCode", VersionListHashCode);
    fields("VersionListZipLength", VersionListZipLength);
    fields("VersionListZipHashCode", VersionListZipHashCode);
}

}  // namespace KF
