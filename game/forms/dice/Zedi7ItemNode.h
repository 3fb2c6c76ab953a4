#pragma once

#include "engine/text/Text.h"
#include "engine/ui/controls/Button.h"

namespace KF::Main {

/// The tile of one option of the dice game.
class Zedi7ItemNode : public Engine::Component {
public:
    /// Shows the tile as chosen when the option is its own.
    void SelectIndex(int index);
    void ReloadBidCoins(int coins);

    void ListFields(Engine::Fields& fields) override;

    Engine::Handle<Engine::Button> Btn;
    /// A Zedi7Option.
    int Index = 0;

private:
    Engine::Handle<Engine::Node> SelecIcon;
    Engine::Handle<Engine::Node> SelecBg;
    Engine::Handle<Engine::Text> CoinLabel;
};

}  // namespace KF::Main
