#pragma once

#include "tools/bake/core/Workshop.h"

namespace Bake {

/// Plans an Ogg file for each recipe in content/sounds.
void PlanSounds(Workshop& workshop);

}  // namespace Bake
