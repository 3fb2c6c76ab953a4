#pragma once

#include <string_view>

namespace KF::Main {

enum class GameState { GS_None, GS_Prepare, GS_Bid, GS_Play, GS_RoundEnd, GS_End };

enum class GameMode { None, GM_Local, GM_Online, GM_Challenge };

/// Where the human stands in a trick: the card is on its way, has landed, is awaited, or the trick was collected.
enum class CardState { None, Discard, DiscardEnd, ShowDiscard, ClearTabCardEnd };

/// The enumerator's own name: "GS_Play", "GM_Local".
std::string_view ToString(GameState state);
std::string_view ToString(GameMode mode);

}  // namespace KF::Main
