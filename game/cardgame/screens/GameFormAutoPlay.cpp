/*
 * Switches the human's auto-play and keeps its button, title and statistics in step with it. A
 * press goes through OnBtnAuto, which turns away the offline test group and otherwise asks
 * OnBtnAutoEvent to flip the flag that GameService holds and update the view with it. The button
 * appears by two routes: RevealAutoBtn directly, or ShowAutoBtn, which leaves online games out and
 * adds the pop-up animation.
 */
#include "engine/animation/Tweens.h"
#include "game/cardgame/GameService.h"
#include "game/cardgame/screens/AutoBtn.h"
#include "game/cardgame/screens/GameForm.h"
#include "game/platform/PlatformComponent.h"
#include "game/services/LocalABGroupManager.h"
#include "game/services/StatId.h"
#include "game/services/StatisticsService.h"
#include "game/shell/GameEntry.h"
#include "game/shell/UiManager.h"

namespace KF::Main {

using namespace Engine;

namespace {

/// One test group may use auto-play in a local game only while it is online.
bool IsAutoPlayOffline() {
    return LocalABGroupManager::Instance().GetABGroup() == 1 && GameService::Instance().Mode() == GameMode::GM_Local &&
           !GameEntry::Platform->GetNetWorkIsOpen();
}

void ReportAutoPlay(int statId) {
    // The mode is set before OnEvent, so that it is in place when the event goes out.
    StatisticsService::Instance().SetParam("mode", std::string(ToString(GameService::Instance().Mode())));
    StatisticsService::Instance().OnEvent(statId);
}

}  // namespace

void GameForm::OnBtnAuto() {
    if (IsAutoPlayOffline()) {
        UiManager::Instance().OpenForm(UIFormId::CheckOfflineForm);
        return;
    }
    // Getting here means that auto-play is allowed, so a button that still looks offline gets its
    // normal look back.
    ReloadNetworkByAutoBtn();
    ReportAutoPlay(StatId::kAutoPlayClick);
    const GameService& service = GameService::Instance();
    // Outside the play state a press is counted but toggles nothing.
    if (service.GetGameState() == GameState::GS_Play) OnBtnAutoEvent(!service.AutoDiscard());
}

void GameForm::OnBtnAutoEvent(bool isAuto) {
    GameService::Instance().SetAutoDiscard(isAuto);
    ShowAutoPlay(isAuto);
    if (isAuto) {
        Seat(ChairID::Down).ShowLight(false);
    } else {
        mBtnAuto->DoCDAni();
    }
    ReportAutoPlay(isAuto ? StatId::kAutoPlayOn : StatId::kAutoPlayOff);
}

void GameForm::ShowAutoPlay(bool isAuto) {
    mBtnAuto->SetIsAuto(isAuto);
    mAutoTitleBg->SetActive(isAuto);
}

void GameForm::ShowAutoBtn(bool force) {
    if (GameService::Instance().Mode() == GameMode::GM_Online) return;
    // An unforced call shows the button once, and only when the human's seat reports its maximum
    // score.
    if (!force && (mBtnAuto->IsPlayShow || !Seat(ChairID::Down).GetIsMaxScore())) return;
    mBtnAuto->IsPlayShow = true;
    mBtnAuto->GetTransform().SetLocalScale({});
    Tweens::Scale(mBtnAuto->GetNode(), 1, 0.3f);
    RevealAutoBtn();
}

void GameForm::RevealAutoBtn() {
    mBtnAuto->GetNode().SetActive(true);
    ReportAutoPlay(StatId::kAutoPlayShown);
}

void GameForm::ReloadNetworkByAutoBtn() {
    mBtnAuto->SetIsOffline(IsAutoPlayOffline());
}

}  // namespace KF::Main
