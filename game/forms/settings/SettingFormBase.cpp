/*
 * Sets up the close button and the three switches for both settings screens, and tells whether a
 * table is open. OnInit ties each switch to its stored key once, and each opening redraws them
 * from the store.
 */
#include "game/forms/settings/SettingFormBase.h"

#include "game/data/SettingKey.h"
#include "game/services/StatId.h"
#include "game/services/StatisticsService.h"
#include "game/shell/UiManager.h"

namespace KF::Main {

void SettingFormBase::OnInit(const std::any& userData) {
    KFForm::OnInit(userData);
    Hook<KFForm>("Content/BtnClose", &KFForm::Close);
    Hook("Content/NodeTop/NodeLeft/NodeLanguge/NodeSwitch", &SettingFormBase::OnBtnNation);
    const Engine::Node& rows = At("Content/NodeTop/NodeLeft");
    // Each switch connects its own address to its button, so it must not move in memory. A deque
    // leaves its elements in place when more are added at the end; a vector could move them.
    mSwitchList.emplace_back(rows.At("NodeMusic/NodeSwitch"), SettingKey::kMusicMuted);
    mSwitchList.emplace_back(rows.At("NodeSound/NodeSwitch"), SettingKey::kSoundMuted);
    mSwitchList.emplace_back(rows.At("NodeVibrate/NodeSwitch"), SettingKey::kVibrate);
}

void SettingFormBase::OnOpen(const std::any& userData) {
    KFForm::OnOpen(userData);
    // The same settings can be changed on the other screen, so what was drawn at the last opening
    // may be out of date.
    for (SwitchNode& item : mSwitchList) item.RefreshSwitch();
}

bool SettingFormBase::IsAtTable() {
    return UiManager::Instance().HasForm(UIFormId::GameForm);
}

// Both screens call this; the event follows from whether the table's form is open, not from which
// screen closes.
void SettingFormBase::ReportClose() {
    StatisticsService::Instance().OnEvent(IsAtTable() ? StatId::kGameSettingClose : StatId::kSettingClose);
}

}  // namespace KF::Main
