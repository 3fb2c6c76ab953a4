#pragma once

#include <any>
#include <string_view>
#include <utility>
#include <vector>

/// What the events between the game and its views carry. A key that is not listed carries nothing.
///
///     GameBid, Super8GameBid   SeatValue: the seat and its bid
///     GameShowDiscard          CardList: the human's legal cards, never empty
///     GameDiscardCountdown     ThinkTime, or nothing for the human's own turn
///     GameDiscard              int: the card that the human is to play
///     GameChangeScore          SeatValue: the trick's winner and its tricks in this deal
///     GameSetAutoDiscard       bool
///     GTE_SetCardData          SeatValue: the seat and the card it played
///     GTE_ClearTabCard         int: the trick's winner
///     GTE_SetTurnEndPos        std::vector<Engine::Vec2>: the screen points of seats 1 to 3
namespace KF::Main {

using SeatValue = std::pair<int, int>;
/// A seat and the seconds until it acts.
using ThinkTime = std::pair<int, float>;
using CardList = std::vector<int>;

/// Both queue the event: on the game's channel, or on the table's.
void PushGameEvent(std::string_view key, std::any payload = {});
void PushTableEvent(std::string_view key, std::any payload = {});

}  // namespace KF::Main
