/*
 * Drives the settings opened during a game and the three ways out of it. New game and home first
 * ask through a confirm form, while a retry of the challenge goes through a rewarded ad; both
 * restarts meet in OnRestart. Leaving follows one order: reset the game service's state, close
 * this form, then push the notification that starts a new game or returns to the main state.
 * AdLock blocks the retry and home buttons and closing through DoClose while an ad is pending.
 */
#include "framework/core/KFNotification.h"
#include "game/Constant.h"
#include "game/cardgame/GameService.h"
#include "game/forms/common/AdLock.h"
#include "game/forms/common/ConfirmData.h"
#include "game/forms/common/RewardedAd.h"
#include "game/forms/settings/SettingFormBase.h"
#include "game/services/AdService.h"
#include "game/services/StatId.h"
#include "game/services/StatisticsService.h"
#include "game/shell/SoundExtension.h"
#include "game/shell/Texts.h"
#include "game/shell/UiManager.h"

namespace KF::Main {

using namespace Engine;

/// The settings at the table, with the ways out of a game: a new one, another try at the challenge, and home.
class GameSettingForm : public SettingFormBase {
protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

private:
    static bool IsChallenge() { return GameService::Instance().Mode() == GameMode::GM_Challenge; }
    static void Report(int event) { StatisticsService::Instance().OnEvent(event); }

    void ShowEnterAnimation();
    // Opens the confirm form and passes its answer to the given method, so that both questions
    // share one dialog.
    void AskToQuit(void (GameSettingForm::*onAnswer)(bool));
    void OnBtnNewGame();
    void OnNewGameAnswer(bool isConfirmed);
    void OnBtnRetry();
    void OnRestart(bool isDailyChallenge);
    void OnBtnHome();
    void OnHomeAnswer(bool isConfirmed);
    void DoClose();

    Handle<Node> NodeBottom;
    Handle<Button> NewGameButton;
    Handle<Button> RetryChallengeButton;
    // The type is written with its namespace because the member has the same name and hides it
    // inside the class.
    Main::AdLock AdLock;
};

ENGINE_COMPONENT(GameSettingForm);

void GameSettingForm::OnInit(const std::any& userData) {
    SettingFormBase::OnInit(userData);
    NodeBottom = At("Content/NodeBottom");
    NewGameButton = Hook("Content/NodeBottom/BtnNewGame", &GameSettingForm::OnBtnNewGame);
    RetryChallengeButton = Hook("Content/NodeBottom/BtnRetryChallenge", &GameSettingForm::OnBtnRetry);
    Hook("Content/NodeBottom/BtnHome", &GameSettingForm::OnBtnHome);
}

void GameSettingForm::OnOpen(const std::any& userData) {
    SettingFormBase::OnOpen(userData);
    ShowEnterAnimation();
    AdLock.Release();
    AdService::Instance().ShowBanner(UIFormId::GameSettingForm, AdService::BottomBannerId);
}

void GameSettingForm::OnClose(bool isShutdown, const std::any& userData) {
    SettingFormBase::OnClose(isShutdown, userData);
    // On shutdown the ad service is left alone.
    if (!isShutdown) AdService::Instance().CloseBanner(UIFormId::GameSettingForm);
}

// Sets which buttons show and reports the opening. The room decides between the two restarts: the
// daily challenge offers the retry, any other room a new game, so exactly one of them is active.
void GameSettingForm::ShowEnterAnimation() {
    NodeBottom->SetActive(IsAtTable());
    Report(StatId::kGameSettingOpen);
    const bool isChallengeRoom = GameService::Instance().RoomId == GameService::DailyChallengeId;
    RetryChallengeButton->GetNode().SetActive(isChallengeRoom);
    NewGameButton->GetNode().SetActive(!isChallengeRoom);
}

void GameSettingForm::AskToQuit(void (GameSettingForm::*onAnswer)(bool)) {
    // The answer may come after this form has closed. The token from WhileOpen is tested before
    // the member is called, so a late answer is dropped.
    const auto answer = [this, onAnswer, isStillOpen = WhileOpen()](bool isConfirmed) {
        if (isStillOpen) (this->*onAnswer)(isConfirmed);
    };
    UiManager::Instance().OpenForm(
        UIFormId::ConfirmForm,
        ConfirmData::Create(Localized("QuitGameKey"), answer, Localized("YesKey"), false, Localized("NoKey")));
}

void GameSettingForm::OnBtnNewGame() {
    SoundExtension::PlaySound(SoundId::kClick);
    Report(StatId::kRestartClick);
    AskToQuit(&GameSettingForm::OnNewGameAnswer);
}

void GameSettingForm::OnNewGameAnswer(bool isConfirmed) {
    if (!isConfirmed) return;
    Report(StatId::kRestartConfirm);
    OnRestart(false);
}

void GameSettingForm::OnBtnRetry() {
    if (AdLock.IsLocked()) return;
    SoundExtension::PlaySound(SoundId::kClick);
    Report(StatId::kRestartClick);
    // Click and confirmation are reported together, since a retry has no confirm form; the ad
    // takes its place.
    Report(StatId::kRestartConfirm);
    // A watched ad still counts when this form has closed meanwhile, but it must not restart a game begun since.
    const Handle<GameBase> game = GameService::Instance().CurGame();
    // Both handles are tested when the ad has ended: the form must still exist, and so must the
    // game that was running when the button was tapped. If either is gone, nothing restarts.
    ShowRewardedAd(AdId::kChallengeRetry, this, AdLock, [form = Handle(this), game] {
        if (!form || !game) return;
        if (IsChallenge()) Report(StatId::kChallengeRestart);
        form->OnRestart(true);
    });
}

// Shared by both restarts. True means a rewarded ad has already been watched, so no further ad is
// shown and the continuous-try value is set to 1 straight away. False sets it only if the restart
// ad is available, and shows that ad; otherwise the value stays as it was.
void GameSettingForm::OnRestart(bool isDailyChallenge) {
    GameService& game = GameService::Instance();
    AdService& ads = AdService::Instance();
    game.GetGoodCard = GetGoodCard::None;
    DoClose();
    if (isDailyChallenge) {
        game.SetContinuousTryGame(1);
    } else if (ads.CheckAd(AdId::kRestartGame)) {
        game.SetContinuousTryGame(1);
        ads.ShowAd(AdId::kRestartGame);
    }
    // Pushed last, after the form has closed and the service holds the values for the next game.
    KFNotification::Push(this, Notification::EventId_Game, Notification::GameNewGame);
}

void GameSettingForm::OnBtnHome() {
    if (AdLock.IsLocked()) return;
    SoundExtension::PlaySound(SoundId::kClick);
    Report(StatId::kQuitClick);
    AskToQuit(&GameSettingForm::OnHomeAnswer);
}

void GameSettingForm::OnHomeAnswer(bool isConfirmed) {
    if (!isConfirmed) {
        // In challenge mode a cancelled exit is reported twice, once as a challenge event and once
        // as a general one; the confirmed exit below does the same.
        if (IsChallenge()) Report(StatId::kChallengeQuitCancel);
        return Report(StatId::kQuitCancel);
    }
    Report(StatId::kQuitConfirm);
    if (IsChallenge()) Report(StatId::kChallengeQuitConfirm);

    GameService& game = GameService::Instance();
    game.GetGoodCard = GetGoodCard::None;
    game.SetContinuousTryGame(0);
    // Closed before the state changes, because ReportClose picks its event by whether the table's
    // form exists at that moment.
    DoClose();
    KFNotification::Push(this, Notification::EventId_ProcedureState, Notification::ProcedureStateMain);
    // The quit count is touched only when an ad is ready to be shown.
    if (AdService& ads = AdService::Instance(); ads.CheckAd(AdId::kQuitGame)) {
        game.SetQuitGameCount(1);
        ads.ShowAd(AdId::kQuitGame);
    }
}

// Reports the closing only when it goes ahead; under the ad lock neither step happens.
void GameSettingForm::DoClose() {
    if (AdLock.IsLocked()) return;
    Close();
    ReportClose();
}

}  // namespace KF::Main
