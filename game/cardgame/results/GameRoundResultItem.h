#pragma once

#include <array>

#include "engine/text/Text.h"
#include "game/cardgame/GameBase.h"
#include "game/shell/ItemRender.h"

namespace KF::Main {

/// One deal's row of the score sheet.
class GameRoundResultItem : public ItemRender {
public:
    explicit GameRoundResultItem(Engine::Node& tf);

    using ItemRender::SetData;
    /// A deal that has not been played out shows dashes.
    void SetData(int round, const PerSeat<float>& scores);
    /// The rows that are shown share the paper between them.
    void SetVisible(bool visible);

private:
    /// The deal's number, and then the seats' scores.
    std::array<Engine::Handle<Engine::Text>, 1 + kSeatCount> mTexts;
    Engine::Color mInitColor;
    Engine::Handle<Engine::Node> NodeText;
};

}  // namespace KF::Main
