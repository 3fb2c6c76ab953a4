#pragma once

#include "tools/bake/core/Workshop.h"

namespace Bake {

/// Plans one dictionary for each language folder in content/texts, merged from all of its files.
void PlanTexts(Workshop& workshop);

}  // namespace Bake
