/*
 * Offers the daily challenge with five or three deals, free at first and for an ad afterwards. The
 * player's data holds both the state of the offer and the chosen length, so the form only shows
 * and changes them there. Both start buttons lead to StartChallenge, the retry button by way of a
 * rewarded ad. While the free game is spent, a countdown to midnight is shown, and at zero the
 * player service is asked to check for a new day.
 */
#include "game/forms/challenge/DailyChallengeForm.h"

#include "engine/fields/Fields.h"
#include "engine/time/Timer.h"
#include "framework/core/KFNotification.h"
#include "framework/core/text/KFString.h"
#include "framework/core/time/KFTimeUtils.h"
#include "game/Constant.h"
#include "game/cardgame/GameService.h"
#include "game/forms/common/RewardedAd.h"
#include "game/services/AdService.h"
#include "game/services/StatId.h"
#include "game/services/StatisticsService.h"
#include "game/services/player/PlayerService.h"
#include "game/shell/SoundExtension.h"
#include "game/shell/UiManager.h"

namespace KF::Main {

using namespace Engine;

ENGINE_COMPONENT(DailyChallengeForm);

void DailyChallengeForm::ListFields(Fields& fields) {
    KFForm::ListFields(fields);
    fields("StartBtn", StartBtn);
    fields("RetryStartBtn", RetryStartBtn);
    fields("CloseBtn", CloseBtn);
    fields("HelpBtn", HelpBtn);
    fields("RoundNumList", RoundNumList);
    fields("RoundNumNode", RoundNumNode);
    fields("TimeNode", TimeNode);
    fields("TimeText", TimeText);
}

void DailyChallengeForm::OnInit(const std::any& userData) {
    KFForm::OnInit(userData);
    StartBtn->Clicked().Connect(this, &DailyChallengeForm::OnClickStart);
    RetryStartBtn->Clicked().Connect(this, &DailyChallengeForm::OnClickRetry);
    CloseBtn->Clicked().Connect(this, [this] { Close(); });
    HelpBtn->Clicked().Connect(this, &OnClickHelp);
    for (size_t index = 0; index < RoundNumList.size(); ++index) {
        RoundNumList[index]->ValueChanged().Connect(this, [index](bool on) {
            // A toggle also reports being switched off, and only the one switched on may set the
            // length.
            if (on) OnSelectRoundNum(index);
        });
    }
}

void DailyChallengeForm::OnOpen(const std::any& userData) {
    KFForm::OnOpen(userData);
    ShowTodaysOffer();
    StatisticsService::Instance().OnEvent(StatId::kChallengeOpen);
    // A lock left from before would make the buttons ignore clicks until it ran out.
    mAdLock.Release();
    RefreshRoundNum();
    AdService::Instance().ShowBanner(UIFormId::DailyChallengeForm, AdService::BottomBannerId);

    // Midnight by network time, not by the device's clock. Opened at 22:15, the form counts down
    // from 1 hour 45 minutes.
    ZeroTime = KFTimeUtils::CurrentNetTime().Date().AddDays(1);
    Timer::Register(WhileOpen(), 1, [this] { UpdateTimeView(); }, {.looped = true});
    // Fills in the time at once, without waiting for the timer's first tick.
    UpdateTimeView();
}

void DailyChallengeForm::OnClose(bool isShutdown, const std::any& userData) {
    KFForm::OnClose(isShutdown, userData);
    if (!isShutdown) AdService::Instance().CloseBanner(UIFormId::DailyChallengeForm);
}

// StartChallenge closes the form through here too, so kChallengeClose does not only mean that the
// player walked away.
void DailyChallengeForm::Close() {
    if (mAdLock.IsLocked()) return;
    StatisticsService::Instance().OnEvent(StatId::kChallengeClose);
    KFForm::Close();
}

void DailyChallengeForm::ShowTodaysOffer() {
    UserData& player = PlayerService::Instance().Data;
    // A refreshed day becomes a free one as soon as the offer is shown. The state turns to NotFree
    // only when a game starts, so looking at the form costs nothing.
    if (player.TodayChallengeState() == TodayChallengeState::TodayChallengeStateRefresh) {
        player.SetTodayChallengeState(TodayChallengeState::TodayChallengeStateFree);
    }
    const bool isFree = player.TodayChallengeState() <= TodayChallengeState::TodayChallengeStateFree;
    StartBtn->GetNode().SetActive(isFree);
    RetryStartBtn->GetNode().SetActive(!isFree);
    TimeNode->SetActive(!isFree);
}

void DailyChallengeForm::RefreshRoundNum() {
    // Five selects the first toggle and any other stored number the second. OnSelectRoundNum then
    // writes the choice back, so a stored 0 becomes 3.
    const size_t index = PlayerService::Instance().Data.TodayChallengeRoundNum() == 5 ? 0 : 1;
    // Set without notice, which is why OnSelectRoundNum is called by hand on the next line.
    RoundNumList.at(index)->SetOnWithoutNotify(true);
    OnSelectRoundNum(index);
}

void DailyChallengeForm::UpdateTimeView() {
    const TimeSpan left = ZeroTime - KFTimeUtils::CurrentNetTime();
    TimeText->SetText(KFString::GetHourAndMinAndSec(static_cast<int>(left.TotalSeconds())));
    if (left <= TimeSpan()) PlayerService::Instance().CheckRefreshDaily();
}

// The choice goes straight into the player's data, where StartChallenge reads it without needing
// the toggles.
void DailyChallengeForm::OnSelectRoundNum(size_t index) {
    PlayerService::Instance().Data.SetTodayChallengeRoundNum(index == 0 ? 5 : 3);
}

void DailyChallengeForm::OnClickHelp() {
    UiManager::Instance().OpenForm(UIFormId::DailyChallengeHelpForm);
}

void DailyChallengeForm::OnClickStart() {
    if (mAdLock.IsLocked()) return;
    StatisticsService::Instance().OnEvent(StatId::kChallengeStartClick);
    StartChallenge();
}

void DailyChallengeForm::OnClickRetry() {
    if (mAdLock.IsLocked()) return;
    StatisticsService::Instance().OnEvent(StatId::kChallengeAdClick);
    // The callback captures nothing of the form, so it can still start the game after the form has
    // been closed.
    ShowRewardedAd(AdId::kChallengeRetry, this, mAdLock, [] {
        StatisticsService::Instance().OnEvent(StatId::kChallengeAdWatched);
        // A very late answer must not change the length of another game that has begun since.
        if (UiManager::Instance().HasForm(UIFormId::HomeForm)) StartChallenge();
    });
}

void DailyChallengeForm::StartChallenge() {
    if (KFForm* form = UiManager::Instance().GetForm(UIFormId::DailyChallengeForm)) form->Close();
    UserData& player = PlayerService::Instance().Data;
    const int deals = player.TodayChallengeRoundNum();
    StatisticsService::Instance().OnEvent(StatId::kChallengeStart);
    StatisticsService::Instance().OnEvent(deals == 5 ? StatId::kChallengeFiveDeals : StatId::kChallengeThreeDeals);
    SoundExtension::PlaySound(SoundId::kClick);
    player.SetTodayChallengeState(TodayChallengeState::TodayChallengeStateNotFree);
    // Set before the notification that moves on to the game, so that the length is in place when
    // the game begins.
    GameService::Instance().OverrideRoundNumPerGame = deals;
    KFNotification::Push(nullptr, Notification::EventId_ProcedureState, Notification::ProcedureStateGame,
                         GameService::DailyChallengeId);
}

}  // namespace KF::Main
