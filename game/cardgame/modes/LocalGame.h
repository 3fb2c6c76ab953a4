#pragma once

#include "game/cardgame/GameBase.h"

namespace KF::Main {

/// A game against three computer players who do not hide what they are.
class LocalGame : public GameBase {
public:
    void OnEnter(GameMode mode) override;
    void InitPlayerInfo() override;
};

}  // namespace KF::Main
