/*
 * Draws one gift of the daily bonus from the count of claims made today. Steps below the count are
 * taken, the step equal to it is next, and later ones wait.
 */
#include "game/forms/bonus/BonusItem.h"

#include "framework/ui/UIUtils.h"
#include "game/forms/bonus/FreeGold.h"
#include "game/services/player/PlayerService.h"

namespace KF::Main {

using namespace Engine;

BonusItem::BonusItem(Node& node, int id)
    : Id(id),
      Mark(node.Require<Image>()),
      Icon(node.At<Image>("Reward/Icon")),
      Number(node.At<Text>("Reward/Text")),
      mNextFrame(node.At("Reward/NextFrame")) {
    // Matches Get, which starts as false, since Refresh changes the look only when the state
    // differs.
    Mark->SetEnabled(false);
}

void BonusItem::Refresh() {
    Number->SetText(PlayerService::ToBigNumberString(PlayerService::Instance().GetBonusGold(Id)));
    mNextFrame->SetActive(Id == FreeGold::ClaimsToday());
    const bool taken = Id < FreeGold::ClaimsToday();
    // Works both ways: when the day's count falls back to 0, a taken gift is closed again.
    if (taken != Get) ShowTaken(taken);
}

void BonusItem::ShowTaken(bool taken) {
    Get = taken;
    // The pictures are numbered from 1, so Id 0 uses gift_1, or gift_open_1 once taken.
    UIUtils::ReplaceImageInAtlas(Icon, fmt::format("Bonus/{}_{}", taken ? "gift_open" : "gift", Id + 1));
    UIUtils::SetGray(Icon, taken, "Modules");
    Mark->SetEnabled(taken);
    Number->SetColor(taken ? Color::FromBytes(0xDE, 0xDE, 0xDE) : Color::FromBytes(0xFA, 0xE6, 0xC3));
}

}  // namespace KF::Main
