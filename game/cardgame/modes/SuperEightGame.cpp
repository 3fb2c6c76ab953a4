#include "game/cardgame/modes/SuperEightGame.h"

#include "app/setting/SettingComponent.h"
#include "framework/core/GameEntryBase.h"
#include "game/Constant.h"
#include "game/cardgame/GameRoundResultFormType.h"
#include "game/forms/challenge/HelpFormData.h"
#include "game/shell/UiManager.h"

namespace KF::Main {
namespace {

constexpr char kChallengeHelpSeen[] = "The_first_time_open_Challenge_Help";

}  // namespace

void SuperEightGame::StartProphecy() {
    if (GameEntryBase::Setting->GetBool(kChallengeHelpSeen, false)) return LocalGame::StartProphecy();

    GameEntryBase::Setting->SetBool(kChallengeHelpSeen, true);
    const auto onClose = [this, deal = DealScope()](bool /*closed*/) {
        if (deal) LocalGame::StartProphecy();
    };
    UiManager::Instance().OpenForm(UIFormId::DailyChallengeHelpForm, HelpFormData::Create(onClose));
}

void SuperEightGame::Super8Bid() {
    UiManager& ui = UiManager::Instance();
    if (ui.ResultFormType == GameRoundResultFormType::RoundEndAndShowAd) return;
    ui.CloseForm(UIFormId::GameRoundResultForm);
    PushGameEvent(Constant::Notification::Super8GameBid, SeatValue(ChairID::Down, kBid));
}

}  // namespace KF::Main
