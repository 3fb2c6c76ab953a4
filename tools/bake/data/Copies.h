#pragma once

#include "tools/bake/core/Workshop.h"

namespace Bake {

/// Plans a copy of everything in content/resources.
void PlanResources(Workshop& workshop);

}  // namespace Bake
