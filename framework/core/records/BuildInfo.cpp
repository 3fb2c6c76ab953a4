/*
 * Ties each member of the build record to its key in the data, for reading and writing alike. The
 * key strings are the contract with that data: a member may be renamed, its string may not.
 */
#include "framework/core/records/BuildInfo.h"

#include "engine/fields/Fields.h"

namespace KF {

void BuildInfo::ListFields(Engine::Fields& fields) {
    const auto member = [&](const std::string& name, auto& value) {
        fields("m" + name, value);
        // Skipped when writing, so that the plain names are offered to a reader only.
        if (fields.IsReading()) fields.Property(name, value);
    };
    member("GameVersion", GameVersion);
    member("InternalGameVersion", InternalGameVersion);
    member("NewVersion", NewVersion);
    member("ResourceVersionName", ResourceVersionName);
    member("CheckVersionUrl", CheckVersionUrl);
    member("CheckVersionIosUrl", CheckVersionIosUrl);
    member("CheckVersionAndroidUrl", CheckVersionAndroidUrl);
    member("StandaloneAppUrl", StandaloneAppUrl);
    member("IosAppUrl", IosAppUrl);
    member("Stronger", Stronger);
    member("Shenhe", Shenhe);
    member("AndroidAppUrl", AndroidAppUrl);
    fields("mEND_OF_JSON", mEND_OF_JSON);
}

}  // namespace KF
