#pragma once

#include "tools/bake/core/Workshop.h"

namespace Bake {

/// Plans both forms of each table in content/tables/Txt.
void PlanTables(Workshop& workshop);

/// The binary form of a tab-separated table. Its first two lines are comments that give the columns' names and types.
/// Column 1 is the id; columns 0 and 2 are for the reader and are left out.
std::string EncodeTable(std::string_view text, const Path& file);

}  // namespace Bake
