/*
 * Seats the computer players and opens the table 0.2 seconds after entry, on a timer registered
 * with the deal's scope.
 */
#include "game/cardgame/modes/LocalGame.h"

#include <fmt/format.h>

#include "engine/time/Timer.h"
#include "framework/core/math/KFMath.h"
#include "game/data/BuiltInHead.h"
#include "game/shell/UiManager.h"

namespace KF::Main {

void LocalGame::OnEnter(GameMode mode) {
    GameBase::OnEnter(mode);
    InitPlayerInfo();
    Engine::Timer::Register(DealScope(), 0.2f, [] { UiManager::Instance().OpenForm(UIFormId::GameForm); });
}

void LocalGame::InitPlayerInfo() {
    GameBase::InitPlayerInfo();
    // Seat 2 becomes "Bot-2". Heads are drawn separately for each seat, so two bots can look
    // alike.
    for (int seat = ChairID::Right; seat < kSeatCount; ++seat) {
        mPlayerDataList[seat].SetData(BuiltInHead::Path(KFMath::RandomRange(1, 6)), fmt::format("Bot-{0}", seat));
    }
}

}  // namespace KF::Main
