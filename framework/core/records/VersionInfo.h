#pragma once

#include <string>

namespace Engine {
class Fields;
}

namespace KF {

/// The version file: the newest game and resources, and what their list measures.
struct VersionInfo {
    bool ForceGameUpdate = false;
    std::string LatestGameVersion;
    std::string InternalGameVersion;
    int InternalResourceVersion = 0;
    std::string GameUpdateUrl;
    std::string GameUpdateTestUrl;
    int VersionListLength = 0;
    int VersionListHashCode = 0;
    int VersionListZipLength = 0;
    int VersionListZipHashCode = 0;

    void ListFields(Engine::Fields& fields);
};

}  // namespace KF
