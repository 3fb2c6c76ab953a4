#pragma once

#include <array>
#include <string_view>

namespace KF::Main {

/// The assets that the preload reads besides the tables and the dictionary.
struct KFPreloadingData {
    /// Each is "<module>|<form>".
    static constexpr std::array<std::string_view, 0> PreloadingUIMoulds = {};
    static constexpr std::array<std::string_view, 1> PreloadingEntitys = {"Game/GameTableEntity"};
    static constexpr std::array<std::string_view, 0> PreloadingAtlas = {};
};

}  // namespace KF::Main
