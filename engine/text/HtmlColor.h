#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace Engine {

/// What Color::Parse reads, or one of the basic colour names in any letter case.
std::optional<Color> ParseHtmlColor(std::string_view text);

}  // namespace Engine
