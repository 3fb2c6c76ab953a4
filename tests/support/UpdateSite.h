#pragma once

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "app/resource/update/VersionList.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WebServer.h"
#include "tools/bake/UpdateFolder.h"

namespace Testing {

/// A resource update as bake writes it, served by a server. For programs that link bake_lib.
class UpdateSite {
public:
    static constexpr int kVersion = 7;
    static constexpr char kPrefix[] = "/1_0_0_7/Windows64";

    /// `files` gives the content of each package path.
    UpdateSite(WebServer& server, const std::map<std::string, std::string>& files) : mFiles(files) {
        for (const auto& [name, content] : files) Bake::WriteFile(mFolder.Path() / "out" / name, content);
        Bake::WriteUpdateFolder(mFolder.Path() / "out", {mFolder.Path() / "site", server.Url(), kVersion});
        server.ServeFolder(mFolder.Path() / "site");
    }

    App::FileStamp ListStamp() const {
        const auto version = nlohmann::json::parse(Bake::ReadFile(mFolder.Path() / "site/version.json"));
        return {version.at("VersionListLength"), version.at("VersionListHashCode"), version.at("VersionListZipLength"),
                version.at("VersionListZipHashCode")};
    }

    /// The path under which the server is asked for a resource.
    std::string PathOf(const std::string& name) const {
        return kPrefix + ("/" + App::FileStamp{.HashCode = App::FileStamp::HashOf(mFiles.at(name))}.RemoteName(name));
    }

private:
    TempFolder mFolder;
    std::map<std::string, std::string> mFiles;
};

}  // namespace Testing
