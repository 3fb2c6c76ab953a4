#pragma once

#include "tools/bake/core/Files.h"

namespace Bake {

struct Variant {
    std::string name;
    std::string svg;
};

/// What an SVG file stands for: itself, or, with a TSV file of the same name beside it, one variant for each row of
/// that table, with every {{column}} filled in.
std::vector<Variant> ExpandFamily(const Path& svgFile);

}  // namespace Bake
