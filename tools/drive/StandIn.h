#pragma once

#include <optional>
#include <string>
#include <vector>

/// Takes the human's seat. It goes by the screen alone, confirms the suggested bid, plays the first legal card, and
/// declines every offer.
namespace Drive::StandIn {

/// The paths of the hand's cards that may be played now.
std::vector<std::string> PlayableCards();

/// The path to tap, when the game is waiting for the player.
std::optional<std::string> NextTap();
/// The path to tap on the way from a finished game's reward to the bare home screen.
std::optional<std::string> NextTapHome();

}  // namespace Drive::StandIn
