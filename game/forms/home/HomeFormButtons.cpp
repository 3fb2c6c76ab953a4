/*
 * Connects the home screen's buttons and carries out their clicks. A click reports a statistics
 * event and then, or just before, opens a form or pushes a procedure change; the name button opens
 * its form without a report. Small helpers hold the common sequences, and they differ in whether
 * the click sound plays and in what comes first, so choosing another helper for a button changes
 * more than its event.
 */
#include "framework/core/KFNotification.h"
#include "game/Constant.h"
#include "game/data/RoomId.h"
#include "game/forms/home/HomeForm.h"
#include "game/platform/PlatformComponent.h"
#include "game/services/StatId.h"
#include "game/services/StatisticsService.h"
#include "game/services/player/PlayerService.h"
#include "game/shell/GameEntry.h"
#include "game/shell/SoundExtension.h"
#include "game/shell/UiManager.h"

namespace KF::Main {
namespace {

// Opens the form before it reports the click, and plays the click sound itself. ReportAndOpen
// works the other way round and plays nothing.
void OpenWithClick(UIFormId form, int clickEvent) {
    SoundExtension::PlaySound(SoundId::kClick);
    UiManager::Instance().OpenForm(form);
    StatisticsService::Instance().OnEvent(clickEvent);
}

void ReportAndOpen(int clickEvent, UIFormId form) {
    StatisticsService::Instance().OnEvent(clickEvent);
    UiManager::Instance().OpenForm(form);
}

// Sends two events for one click: the button's own, then kHomePlayClick, which both play buttons
// share. The "firstclick" parameter tells them apart there, "0" for local and "1" for online, so
// it must be set before the second event goes out.
void AnnouncePlayClick(int clickEvent, std::string firstClick) {
    StatisticsService& statistics = StatisticsService::Instance();
    statistics.OnEvent(clickEvent);
    statistics.SetParam("firstclick", std::move(firstClick));
    statistics.OnEvent(StatId::kHomePlayClick);
    SoundExtension::PlaySound(SoundId::kClick);
}

}  // namespace

// The paths must match the scene's node names. Hook's result is kept just for the buttons that
// have a handle in the form.
void HomeForm::HookButtons() {
    mUIHead->SetClickHandle([this] { OnBtnHead(); });
    Hook("NodeTop/NodePlayer/Name", &HomeForm::OnBtnName);
    Hook("NodeTop/TopLeftNode/BtnSetting", &HomeForm::OnBtnSetting);
    BtnBonus = Hook("NodeTop/TopLeftNode/BtnBonus", &HomeForm::OnBtnBonus);
    BtnRoulette = Hook("NodeTop/TopLeftNode/BtnRoulette", &HomeForm::OnBtnRoulette);
    Hook("NodeTop/TopLeftNode/BtnShop", &HomeForm::OnBtnShop);
    Hook("NodeTop/TopLeftNode/BtnMission", &HomeForm::OnBtnMission);
    BtnChallenge = Hook("NodeTop/TopLeftNode/BtnChallenge", &HomeForm::OnBtnChallenge);
    Hook("ScrollView/Viewport/Content/BtnLocal", &HomeForm::OnBtnLocal);
    Hook("ScrollView/Viewport/Content/BtnOnline", &HomeForm::OnBtnOnline);
    Zedi7Btn->Clicked().Connect(this, &HomeForm::OnBtnZedi7);
}

void HomeForm::OnBtnHead() {
    ReportAndOpen(StatId::kHomeHeadClick, UIFormId::HeadForm);
}

void HomeForm::OnBtnName() {
    UiManager::Instance().OpenForm(UIFormId::NameForm);
}

void HomeForm::OnBtnSetting() {
    OpenWithClick(UIFormId::SettingForm, StatId::kHomeSettingTotal);
    // A click on the settings button counts twice, as kHomeSettingTotal through the helper and as
    // kHomeSettingClick here.
    StatisticsService::Instance().OnEvent(StatId::kHomeSettingClick);
}

void HomeForm::OnBtnBonus() {
    OpenWithClick(UIFormId::BonusForm, StatId::kHomeBonusClick);
}

void HomeForm::OnBtnRoulette() {
    OpenWithClick(UIFormId::RouletteForm, StatId::kHomeRouletteClick);
}

void HomeForm::OnBtnShop() {
    OpenWithClick(UIFormId::BigShopForm, StatId::kHomeShopClick);
}

void HomeForm::OnBtnMission() {
    ReportAndOpen(StatId::kHomeMissionClick, UIFormId::MissionForm);
}

void HomeForm::OnBtnZedi7() {
    ReportAndOpen(StatId::kHomeDiceClick, UIFormId::Zedi7Form);
}

void HomeForm::OnBtnLocal() {
    AnnouncePlayClick(StatId::kHomeLocalClick, "0");
    KFNotification::Push(this, Notification::EventId_ProcedureState, Notification::ProcedureStateGame, RoomId::kLocal);
}

void HomeForm::OnBtnOnline() {
    AnnouncePlayClick(StatId::kHomeOnlineClick, "1");
    UiManager::Instance().OpenForm(UIFormId::RoomForm);
}

void HomeForm::OnBtnChallenge() {
    // The state is updated before it is queried, so that the choice of form rests on this click
    // and not on an earlier check.
    GameEntry::Platform->UpdateNetWork();
    if (GameEntry::Platform->GetNetWorkIsOpen()) {
        ReportAndOpen(StatId::kHomeChallengeClick, UIFormId::DailyChallengeForm);
    } else {
        ReportAndOpen(StatId::kHomeChallengeOffline, UIFormId::ConnectNetworkForm);
        StatisticsService::Instance().CheckNet();
    }
}

void HomeForm::OnSelectRoundNum(size_t index) {
    // Index 1 stores 3 and any other index stores 5, so a toggle added at index 2 would also
    // select 5.
    PlayerService::Instance().Data.SetRoundNum(index == 1 ? 3 : 5);
}

}  // namespace KF::Main
