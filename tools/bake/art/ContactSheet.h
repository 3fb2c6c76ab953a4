#pragma once

#include "tools/bake/core/Files.h"

namespace Bake {

/// Cuts every sprite out of a baked atlas and draws it over its name on a blue ground, for a person to look at.
void WriteContactSheet(const Path& resources, const std::string& atlasName, int density, const Path& pngFile);

}  // namespace Bake
