#pragma once

#include "tools/bake/core/Workshop.h"

namespace Bake {

/// Plans the pictures and atlases of content/art.
void PlanArt(Workshop& workshop);

/// The PNG file of a picture or atlas page at density 1 or 2.
Path PngName(const Path& baseName, int density);

}  // namespace Bake
