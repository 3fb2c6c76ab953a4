/*
 * Queues events for the views, each helper fixing one channel, the game's or the table's, and
 * moving the payload along unchecked.
 */
#include "game/cardgame/GameEvents.h"

#include "framework/core/KFNotification.h"
#include "game/Constant.h"

namespace KF::Main {

void PushGameEvent(std::string_view key, std::any payload) {
    KFNotification::Push(nullptr, Notification::EventId_Game, key, std::move(payload));
}

void PushTableEvent(std::string_view key, std::any payload) {
    KFNotification::Push(nullptr, Notification::EventId_GameTableEntity, key, std::move(payload));
}

}  // namespace KF::Main
