#pragma once

#include "tools/bake/core/Workshop.h"

namespace Bake {

/// Plans a copy of everything in content/resources.
void PlanResources(Workshop& workshop);

/// Plans a copy of each installed font and licence that content/fonts.txt lists.
void PlanFonts(Workshop& workshop);

}  // namespace Bake
