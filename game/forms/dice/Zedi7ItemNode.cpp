/*
 * Draws one betting tile, which is marked as chosen when the option passed in equals its own
 * Index. An option that equals no tile's Index, such as kNone for tiles numbered 1 to 3, clears
 * the choice.
 */
#include "game/forms/dice/Zedi7ItemNode.h"

#include "engine/fields/Fields.h"
#include "engine/scene/Node.h"

namespace KF::Main {

ENGINE_COMPONENT(Zedi7ItemNode);

void Zedi7ItemNode::SelectIndex(int index) {
    SelecBg->SetActive(index == Index);
    SelecIcon->SetActive(index == Index);
}

void Zedi7ItemNode::ReloadBidCoins(int coins) {
    CoinLabel->SetText(std::to_string(coins));
}

void Zedi7ItemNode::ListFields(Engine::Fields& fields) {
    fields("SelecIcon", SelecIcon);
    fields("SelecBg", SelecBg);
    fields("CoinLabel", CoinLabel);
    fields("Btn", Btn);
    fields("Index", Index);
}

}  // namespace KF::Main
