#pragma once

#include <string_view>

namespace Engine {

/// Where content stands in a rectangle that has room to spare.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
constexpr std::string_view EnumNames(Alignment) {
    return "TopLeft Top TopRight Left Center Right BottomLeft Bottom BottomRight";
}

}  // namespace Engine
