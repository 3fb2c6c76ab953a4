/*
 * Puts the rules form before the deal of the first challenge, and answers Super8Bid with a bid of
 * eight for the human's seat.
 */
#include "game/cardgame/modes/SuperEightGame.h"

#include "app/setting/SettingComponent.h"
#include "framework/core/GameEntryBase.h"
#include "game/Constant.h"
#include "game/cardgame/GameRoundResultFormType.h"
#include "game/data/SettingKey.h"
#include "game/forms/challenge/HelpFormData.h"
#include "game/shell/UiManager.h"

namespace KF::Main {

void SuperEightGame::StartProphecy() {
    if (GameEntryBase::Setting->GetBool(SettingKey::kChallengeHelpSeen, false)) return LocalGame::StartProphecy();

    // Stored before the form opens, so the rules are not shown again even if the game is left
    // while they are on screen.
    GameEntryBase::Setting->SetBool(SettingKey::kChallengeHelpSeen, true);
    const auto onClose = [this, deal = DealScope()](bool /*closed*/) {
        // The form may close after the deal is over, so the scope is tested before the game is
        // touched.
        if (deal) LocalGame::StartProphecy();
    };
    UiManager::Instance().OpenForm(UIFormId::DailyChallengeHelpForm, HelpFormData::Create(onClose));
}

void SuperEightGame::Super8Bid() {
    UiManager& ui = UiManager::Instance();
    // With this result type the sheet is left open and no bid is sent.
    if (ui.ResultFormType == GameRoundResultFormType::RoundEndAndShowAd) return;
    ui.CloseForm(UIFormId::GameRoundResultForm);
    PushGameEvent(Notification::Super8GameBid, SeatValue(ChairID::Down, kBid));
}

}  // namespace KF::Main
