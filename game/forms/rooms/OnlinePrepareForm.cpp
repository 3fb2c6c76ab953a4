/*
 * Takes an online game from connecting to its start, driven by notifications. OnOpen hides the
 * three stages and asks GamePrepareService to connect; the success event shows the player and the
 * match button. A press there leads to ToMatch, and GP_MatchSuccess swaps in the opponents and
 * starts the countdown. The countdown and the start button both end in OnBtnStart, which takes the
 * price and opens the game. The room comes from GameService's RoomId, which has to be set before
 * the form opens.
 */
#include "game/forms/rooms/OnlinePrepareForm.h"

#include <cmath>

#include "framework/core/KFNotification.h"
#include "framework/core/math/KFMath.h"
#include "game/Constant.h"
#include "game/cardgame/GamePrepareService.h"
#include "game/cardgame/GameService.h"
#include "game/data/Tables.h"
#include "game/data/rows/KFRoomInfo.h"
#include "game/forms/common/TableBackground.h"
#include "game/services/AdService.h"
#include "game/services/StatId.h"
#include "game/services/StatisticsService.h"
#include "game/services/player/PlayerService.h"
#include "game/shell/SoundExtension.h"
#include "game/shell/Texts.h"
#include "game/shell/UiManager.h"

namespace KF::Main {

using namespace Engine;

namespace {

constexpr float kAutoStartSeconds = 3;

// Looks the row up on every call, so it follows RoomId; the id has to name an existing row.
const KFRoomInfo& ChosenRoom() {
    return RowOf<KFRoomInfo>(GameService::Instance().RoomId);
}

void NameANamelessPlayer() {
    UserData& player = PlayerService::Instance().Data;
    if (player.Name().empty()) player.SetName(fmt::format("Player{:04}", KFMath::RandomRange(2000, 10000)));
}

// The parameter has to be in place before the event is sent. Asking for a match reports 1, leaving
// reports 0.
void ReportPrepareChoice(bool plays) {
    StatisticsService::Instance().SetParam("select", plays ? "1" : "0");
    StatisticsService::Instance().OnEvent(StatId::kPrepareChoice);
}

}  // namespace

ENGINE_COMPONENT(OnlinePrepareForm);

void OnlinePrepareForm::OnInit(const std::any& userData) {
    KFForm::OnInit(userData);
    mNodeConnect = At("Content/NodeConnect");
    mNodeMatch = At("Content/NodeMatch");
    mTextServiceInfo = mNodeMatch->At<Text>("TextServiceInfo");
    mNodeStart = At("Content/NodeStart");
    // Seat 0 is the player, whose head stands in the connect node; UIHead_1 to UIHead_3 are in the
    // start node and appear only after a match.
    mUIHeads[0].emplace(mNodeConnect->At("UIHead"));
    for (size_t seat = 1; seat < mUIHeads.size(); ++seat) {
        mUIHeads[seat].emplace(mNodeStart->At(fmt::format("UIHead_{}", seat)));
    }
    mBtnMatch.emplace(mNodeMatch->At("BtnMatch"), &OnBtnMatch, Localized("MatchplayerKey"));
    mBtnStart.emplace(
        mNodeStart->At("BtnStart"), [this] { OnBtnStart(); }, Localized("StartKey"));
    Hook("BtnBack", &OnlinePrepareForm::OnBtnBack);
    Hook("BtnSetting", &OnlinePrepareForm::OnBtnSetting);
}

void OnlinePrepareForm::OnOpen(const std::any& userData) {
    KFForm::OnOpen(userData);
    // Listening begins before the connection is asked for, so that its success event cannot be
    // missed, however soon it comes.
    Listen({Notification::EventId_GamePrepare, Notification::EventId_PlayerInfo}, &OnlinePrepareForm::OnNotification);
    mNodeConnect->SetActive(false);
    mNodeMatch->SetActive(false);
    mNodeStart->SetActive(false);
    ShowRoom();
    NameANamelessPlayer();
    GamePrepareService::Instance().ToConnectService(0);
    AdService::Instance().ShowBanner(UIFormId::OnlinePrepareForm, AdService::BottomBannerId);
}

void OnlinePrepareForm::OnClose(bool isShutdown, const std::any& userData) {
    KFForm::OnClose(isShutdown, userData);
    if (isShutdown) return;
    // The settings may still be open, since OnBtnSetting opens them from here without closing this
    // form.
    UiManager::Instance().CloseForm(UIFormId::SettingForm);
    AdService::Instance().CloseBanner(UIFormId::OnlinePrepareForm);
}

void OnlinePrepareForm::OnNotification(const KFEventArgs& event) {
    if (event.EventType == Notification::GP_ConnectServiceSuccess) {
        ShowConnected();
    } else if (event.EventType == Notification::GP_MatchSuccess) {
        ShowPlayerInfos();
    } else if (event.EventType == Notification::Player_ChangeName) {
        // A new name means connecting again, after which ShowConnected fills the player's head
        // anew.
        GamePrepareService::Instance().ToConnectService(0);
    }
}

void OnlinePrepareForm::ShowRoom() {
    TableBackground::Refresh(At<Image>("ImgBg"), false);
    TableBackground::ShowRail(At<Image>("ImgRail"), TableBackground::Row());
    At<Text>("Content/Sign/Ribbon/Title").SetText(Localized(ChosenRoom().RoomName()));
    At<Text>("Content/Sign/PriceNode/Price").SetText(PlayerService::ToBigNumberString(ChosenRoom().Price()));
}

void OnlinePrepareForm::ShowConnected() {
    mNodeConnect->SetActive(true);
    mNodeMatch->SetActive(true);
    mUIHeads[0]->SetData(GameService::Instance().PlayerDataList()[0]);
    ShowServiceInfo();
}

void OnlinePrepareForm::ShowServiceInfo() {
    // Both numbers are random rather than read from the service. Players come to two to four times
    // the tables: 1200 tables with 1.25 and 1.5 give 3300.
    const int tables = KFMath::RandomRange(1000, 1500);
    const float first = KFMath::RandomFloatRange(1, 2);
    const float second = KFMath::RandomFloatRange(1, 2);
    const auto players = static_cast<int>(std::nearbyint((first + second) * static_cast<float>(tables)));
    mTextServiceInfo->SetText(Localized("ServiceInfoKey", players, tables));
}

void OnlinePrepareForm::ShowPlayerInfos() {
    mNodeMatch->SetActive(false);
    mNodeStart->SetActive(true);
    for (size_t seat = 1; seat < mUIHeads.size(); ++seat) {
        mUIHeads[seat]->SetData(GameService::Instance().PlayerDataList()[seat]);
    }
    StartRoutine(AutoStart());
}

Routine OnlinePrepareForm::AutoStart() {
    StatisticsService::Instance().OnEvent(StatId::kPrepareCountdown);
    co_await Seconds(kAutoStartSeconds);
    OnBtnStart();
}

void OnlinePrepareForm::OnBtnMatch() {
    GameService::Instance().InitPlayerInfo();
    StatisticsService::Instance().OnEvent(StatId::kPrepareStartClick);
    ReportPrepareChoice(true);
    // The price is only checked here; OnBtnStart takes it. The choice above is reported even when
    // the gold falls short.
    if (PlayerService::Instance().CheckGold(ChosenRoom().Price(), true)) {
        GamePrepareService::Instance().ToMatch();
    } else {
        UiManager::Instance().OfferFreeGold();
    }
}

void OnlinePrepareForm::OnBtnStart() {
    const int price = ChosenRoom().Price();
    // Checked again because the gold may have changed since the match was asked for. Falling short
    // leaves by way of OnBtnBack, which reports 0 and asks for the main state.
    if (!PlayerService::Instance().CheckGold(price, true)) {
        OnBtnBack();
        return;
    }
    StatisticsService::Instance().OnEvent(StatId::kEntryPaid);
    PlayerService::Instance().AddGold(-price, true, true);
    Close();
    UiManager::Instance().OpenForm(UIFormId::GameForm);
}

void OnlinePrepareForm::OnBtnBack() {
    ReportPrepareChoice(false);
    SoundExtension::PlaySound(SoundId::kClick);
    KFNotification::Push(this, Notification::EventId_ProcedureState, Notification::ProcedureStateMain);
    Close();
}

void OnlinePrepareForm::OnBtnSetting() {
    SoundExtension::PlaySound(SoundId::kClick);
    UiManager::Instance().OpenForm(UIFormId::SettingForm);
}

}  // namespace KF::Main
