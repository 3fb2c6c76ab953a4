#pragma once

#include <array>
#include <string_view>

namespace KF::Main {

/// Names set aside for the screens' atlases. Nothing loads by this list, and not every name is in use.
struct KFAtlasNameList {
    static constexpr std::array<std::string_view, 18> AtlasNames = {
        "Bonus", "Common_9Sprite", "Common_Button", "Common_Head", "Common_Item", "Common_Other",
        "Game",  "Game_Card",      "GamePrepare",   "Guide",       "Home",        "Mission",
        "Rate",  "Setting",        "Shop",          "Shop_card",   "Shop_cj",     "Shop_New"};
};

}  // namespace KF::Main
