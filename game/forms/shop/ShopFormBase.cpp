/*
 * Remembers the card back and table in use when a visit starts and compares them at its end.
 */
#include "game/forms/shop/ShopFormBase.h"

#include "game/services/StatId.h"
#include "game/services/StatisticsService.h"
#include "game/services/player/PlayerService.h"

namespace KF::Main {

void ShopFormBase::BeginVisit() {
    StatisticsService::Instance().OnEvent(StatId::kShopOpen);
    BaseCard = PlayerService::Instance().Data.UseCardId();
    BaseBg = PlayerService::Instance().Data.UseBgId();
}

// Needs BeginVisit first. Starting with card 3 and table 10 and leaving with card 5 and table 10
// sends use_card_5 alone and returns true; changing a skin and changing it back counts as no
// change.
bool ShopFormBase::ReportChangedSkins() const {
    const int card = PlayerService::Instance().Data.UseCardId();
    const int table = PlayerService::Instance().Data.UseBgId();
    if (card != BaseCard) StatisticsService::Instance().OnEvent(fmt::format("use_card_{}", card));
    if (table != BaseBg) StatisticsService::Instance().OnEvent(fmt::format("use_bg_{}", table));
    return card != BaseCard || table != BaseBg;
}

}  // namespace KF::Main
