/*
 * Opens the forms behind the table's buttons and shifts the seats to make room for the ad banner
 * and a screen notch. The banner moves the top seat; the notch code moves the left and right
 * seats, and does so again at each pause action while the form is connected to that signal.
 * CheckLiuHaiping and OnCheckClose are a pair: the first connects the form, the second disconnects
 * it.
 */
#include "engine/core/Device.h"
#include "framework/core/KFDebug.h"
#include "game/Constant.h"
#include "game/cardgame/GameService.h"
#include "game/cardgame/screens/GameForm.h"
#include "game/platform/PlatformComponent.h"
#include "game/platform/RemoteKey.h"
#include "game/services/AdService.h"
#include "game/services/StatId.h"
#include "game/services/StatisticsService.h"
#include "game/shell/GameEntry.h"
#include "game/shell/SoundExtension.h"
#include "game/shell/UiManager.h"

namespace KF::Main {

using namespace Engine;

namespace {

constexpr float kRoomForTopBanner = 95;
constexpr float kRoomForNotch = 45;

std::string OrientationName(ScreenOrientation orientation) {
    // The enumerator's value is the index here, so the names must keep the order of
    // ScreenOrientation; at() throws for a value beyond the five names.
    constexpr std::array kNames = {"Unknown", "Portrait", "PortraitUpsideDown", "LandscapeLeft", "LandscapeRight"};
    return kNames.at(static_cast<size_t>(orientation));
}

}  // namespace

void GameForm::OnBtnSetting() {
    // A press does nothing until DealCardsEnd has set this flag.
    if (!mDealCardsEnd) return;
    SoundExtension::PlaySound(SoundId::kClick);
    UiManager::Instance().OpenForm(UIFormId::GameSettingForm);
    StatisticsService::Instance().OnEvent(StatId::kGameSettingClick);
}

void GameForm::OnBtnResult() {
    StatisticsService::Instance().OnEvent(StatId::kScoreSheetClick);
    SoundExtension::PlaySound(SoundId::kClick);
    UiManager::Instance().OpenForm(UIFormId::GameRoundResultForm);
}

void GameForm::ClickButton_Fortune() {
    if (GameService::Instance().ShowBanner) CloeBnnaer();
    UiManager::Instance().OpenForm(UIFormId::FortuneForm);
}

void GameForm::CheckShowBanner(bool isReOpen) {
    // With any other config value the ShowBanner flag and the top seat's position stay as they
    // were.
    if (GameEntry::Platform->GetConfigInt(RemoteKey::kShowGameBanner) == 1) {
        const bool show = AdService::Instance().CheckAdGameBanner();
        GameService::Instance().ShowBanner = show;
        mTopPlayerNode->GetRect().SetAnchoredPosition({0, show ? -kRoomForTopBanner : 0});
        if (show) AdService::Instance().ShowGameBanner();
    }
    // Sent last, so that whoever handles it finds the top seat already moved.
    if (!isReOpen) PushTableEvent(Notification::Open_GameForm);
}

void GameForm::CloeBnnaer() {
    AdService::Instance().CloaseGameBanner();
}

void GameForm::CheckLiuHaiping() {
    if (!GameEntry::Platform->IsIphoneX()) return;
    GameEntry::OnPauseAction.Connect(this, &GameForm::OnPauseAction);
    DoLiuHaipingUI();
}

void GameForm::OnCheckClose() {
    GameEntry::OnPauseAction.Disconnect(this);
}

// The device may have been turned round meanwhile.
void GameForm::OnPauseAction(bool /*isPause*/) {
    DoLiuHaipingUI();
}

void GameForm::DoLiuHaipingUI() {
    const ScreenOrientation orientation = Screen::Orientation();
    KFDebug::Log("Screen.orientation " + OrientationName(orientation), "FFCC00");
    const bool notchLeft = orientation == ScreenOrientation::LandscapeLeft;
    // In any other orientation the seats keep their last places.
    if (!notchLeft && orientation != ScreenOrientation::LandscapeRight) return;
    // Both seats are set in either case, so turning the device undoes the old shift: offsets of 45
    // and 0 become 0 and -45.
    LeftPlayerNode->GetRect().SetAnchoredPosition({notchLeft ? kRoomForNotch : 0, 0});
    RightPlayerNode->GetRect().SetAnchoredPosition({notchLeft ? 0 : -kRoomForNotch, 0});
}

}  // namespace KF::Main
