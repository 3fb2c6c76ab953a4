#pragma once

#include <string_view>

namespace Engine {

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

constexpr std::string_view EnumNames(Ease) {
    return "Linear InSine OutSine InOutSine InQuad OutQuad InOutQuad InCubic OutCubic InOutCubic InQuart OutQuart "
           "InOutQuart InQuint OutQuint InOutQuint InBack OutBack InOutBack InBounce OutBounce InOutBounce";
}

/// How much of the way is done when `t` of the time has passed. Exactly 0 up to the start and 1 from the end on.
double Eased(Ease ease, double t);

}  // namespace Engine
