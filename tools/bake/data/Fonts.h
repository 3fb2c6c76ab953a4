#pragma once

#include "tools/bake/core/Workshop.h"

namespace Bake {

/// The installed files that fonts.txt lists, into Fonts/. One marked `alphabets` loses its Chinese and Japanese glyphs.
void PlanFonts(Workshop& workshop);

}  // namespace Bake
