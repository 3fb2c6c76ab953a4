/*
 * Turns enum values into their names by using the value as an index, so each array must list the
 * names in the enumerators' order.
 */
#include "game/cardgame/GameState.h"

#include <array>

namespace KF::Main {

std::string_view ToString(GameState state) {
    constexpr std::array kNames = {"GS_None", "GS_Prepare", "GS_Bid", "GS_Play", "GS_RoundEnd", "GS_End"};
    // at() throws std::out_of_range for a value past the last name.
    return kNames.at(static_cast<size_t>(state));
}

std::string_view ToString(GameMode mode) {
    constexpr std::array kNames = {"None", "GM_Local", "GM_Online", "GM_Challenge"};
    return kNames.at(static_cast<size_t>(mode));
}

}  // namespace KF::Main
