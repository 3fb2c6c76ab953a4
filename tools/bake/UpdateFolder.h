#pragma once

#include <string>

#include "tools/bake/core/Files.h"

namespace Bake {

struct UpdateOptions {
    Path folder;
    /// The address at which the folder will be served.
    std::string url;
    int resourceVersion = 1;
    /// The version of the games that it is for, with three numbers.
    std::string gameVersion = "1.0.0";
    /// "Android", "IOS", or "Windows64" for every desktop.
    std::string platform = "Windows64";
};

/// Writes the baked tree under `out` as a resource update that any static web server can serve: `version.json`, and
/// under `<game version>_<resource version>/<platform>/` the version list and every file, compressed.
void WriteUpdateFolder(const Path& out, const UpdateOptions& options);

}  // namespace Bake
