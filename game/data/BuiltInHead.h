#pragma once

#include <string>

/// The heads that come with the game, numbered from 1.
namespace KF::Main::BuiltInHead {

inline constexpr char kAtlas[] = "Common_Head";

inline std::string SpriteName(int iconId) {
    return "touxiang" + std::to_string(iconId);
}

/// The sprite's name behind that of its atlas.
inline std::string Path(int iconId) {
    return std::string(kAtlas) + "/" + SpriteName(iconId);
}

}  // namespace KF::Main::BuiltInHead
