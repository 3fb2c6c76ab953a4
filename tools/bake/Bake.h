#pragma once

#include "tools/bake/core/Files.h"
#include "tools/bake/core/Fingerprint.h"

namespace Bake {

struct Options {
    Path content;
    /// Receives Assets/, and bake-cache/ with what makes the next bake quick.
    Path out;
    unsigned threadCount = 1;
    /// When it differs from the last bake's, everything is baked again.
    Fingerprint toolVersion;
};

struct Summary {
    int spritesDrawn = 0;
    int filesWritten = 0;
    int filesRemoved = 0;
};

/// The folder under `out` that all baked files go to.
Path ResourcesFolder(const Path& out);

/// Brings the baked tree up to date with the content. Throws with the name of any source that is at fault.
Summary BakeContent(const Options& options);

}  // namespace Bake
