#pragma once

#include <string>

namespace Engine {
class Fields;
}

namespace KF {

/// What the scene, or the server's "hotter" command, says of this build and where its updates are.
struct BuildInfo {
    std::string GameVersion;
    int InternalGameVersion = 0;
    std::string NewVersion;
    std::string ResourceVersionName;
    std::string CheckVersionUrl;
    std::string CheckVersionIosUrl;
    std::string CheckVersionAndroidUrl;
    std::string StandaloneAppUrl;
    std::string IosAppUrl;
    /// 1 when the update is compulsory.
    int Stronger = 0;
    int Shenhe = 0;
    std::string AndroidAppUrl;
    std::string mEND_OF_JSON;

    /// Each is known by its name with an "m" in front. The object mapper reads the plain name too.
    void ListFields(Engine::Fields& fields);
};

}  // namespace KF
