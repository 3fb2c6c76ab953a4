/*
 * Drives the sheet at the end of a game, from opening to the way out. OnInit finds the nodes;
 * OnOpen closes the forms still open, fills the player panel, and then has RefreshScore rank the
 * seats and offer the reward. Later changes of gold and experience arrive as player notifications.
 * The sheet is left through OnNewGame, directly or by way of a rewarded ad, or through OnBtnClose,
 * which leads home. RefreshScore sets mWinner, which CountChallenge and AskForRating read, so it
 * has to run before both.
 */
#include "game/cardgame/results/GameRoundFinalResultForm.h"

#include "app/setting/SettingComponent.h"
#include "engine/fields/Fields.h"
#include "framework/core/KFNotification.h"
#include "framework/ui/UIUtils.h"
#include "game/Constant.h"
#include "game/cardgame/GameService.h"
#include "game/data/SettingKey.h"
#include "game/forms/common/ExperienceBar.h"
#include "game/forms/common/RewardedAd.h"
#include "game/services/AdService.h"
#include "game/services/StatId.h"
#include "game/services/StatisticsService.h"
#include "game/services/player/PlayerService.h"
#include "game/services/rewards/AssetEffectManager.h"
#include "game/shell/GameEntry.h"
#include "game/shell/UiManager.h"

namespace KF::Main {

using namespace Engine;

namespace {

using EventIds = std::initializer_list<int>;

void SendEvents(EventIds ids) {
    for (const int id : ids) StatisticsService::Instance().OnEvent(id);
}

// Sends the list that belongs to the current mode; with GameMode::None nothing goes out. The lists
// live only as long as the call, so they must not be stored.
void SendEventsOfMode(EventIds local, EventIds online, EventIds challenge) {
    const GameMode mode = GameService::Instance().Mode();
    if (mode == GameMode::GM_Local) SendEvents(local);
    if (mode == GameMode::GM_Online) SendEvents(online);
    if (mode == GameMode::GM_Challenge) SendEvents(challenge);
}

}  // namespace

ENGINE_COMPONENT(GameRoundFinalResultForm);

// Of the handles this class adds, only these two images come in through the fields. The others are
// found by path in OnInit, so a node renamed in the layout must be renamed there too.
void GameRoundFinalResultForm::ListFields(Fields& fields) {
    GameRoundResultForm::ListFields(fields);
    fields("GoldImage", GoldImage);
    fields("ExpImage", ExpImage);
}

// Goes by the room, whereas SendEventsOfMode goes by the mode of the game.
bool GameRoundFinalResultForm::IsChallengeRoom() {
    return GameService::Instance().RoomId == GameService::DailyChallengeId;
}

void GameRoundFinalResultForm::OnInit(const std::any& userData) {
    GameRoundResultForm::OnInit(userData);
    FindPlayerPanel();
    RewardGold = At<Text>("Content/NodeResult/RewardNode/GoldNode/Text");
    RewardExp = At<Text>("Content/NodeResult/RewardNode/ExpNode/Text");
    // The rank mark is looked up below the seat's total, so mTextTotals must be filled before this
    // loop.
    for (int seat = 0; seat < kSeatCount; ++seat) RankMark[seat] = mTextTotals[seat]->GetNode().At<Image>("Rank");

    NewGameButton = Hook("Content/NodeResult/NewGameButton", &GameRoundFinalResultForm::OnNewGame);
    HomeButton = Hook("Content/NodeResult/HomeButton", &GameRoundFinalResultForm::OnBtnClose);
    RetryChallengeButton = Hook("Content/NodeResult/RetryChallengeButton", &GameRoundFinalResultForm::OnRetryChallenge);
}

void GameRoundFinalResultForm::FindPlayerPanel() {
    Level = At<Text>("Content/NodePlayer/ImgLv/TextLv");
    PlayerIcon = At<Image>("Content/NodePlayer/UIHead/ImgHead");
    At("Content/NodePlayer/UIHead").SetActive(!PlayerService::HidePlayerIcon);
    ExpSlider = At<Slider>("Content/NodeResult/Slider");
    ExpText = At<Text>("Content/NodeResult/Slider/Text");
    Gold = At<Text>("Content/NodeResult/GoldNode/Text");
    GoldIcon = At("Content/NodeResult/GoldNode/Image");
}

void GameRoundFinalResultForm::OnOpen(const std::any& userData) {
    // Set ahead of the base class's OnOpen, which therefore already runs with it.
    IsGameEnd = true;
    GameRoundResultForm::OnOpen(userData);
    // Play goes on under all of these, the question whether to quit included.
    for (const UIFormId form : {UIFormId::GameBidForm, UIFormId::GameSettingForm, UIFormId::ConfirmForm,
                                UIFormId::GameRoundResultForm, UIFormId::GameCardRecord}) {
        UiManager::Instance().CloseForm(form);
    }
    GameService& game = GameService::Instance();
    game.SetContinuousTryGame(0);
    game.GetGoodCard = GetGoodCard::None;
    // Points the shared effect manager at this sheet's gold icon; OnClose takes it back.
    AssetEffectManager::Instance().EndTransform_Gold = GoldIcon;
    ReportOpening();
    // Listening starts before RefreshScore opens the reward form, so changes made from there reach
    // the panel.
    Listen({Notification::EventId_PlayerInfo}, &GameRoundFinalResultForm::OnNotification);

    // The panel shows what the player had, and follows when the reward is collected.
    RefreshExp();
    RefreshGold();
    RefreshScore();
    UIUtils::ReplaceImageInAtlas(PlayerIcon, game.PlayerDataList()[ChairID::Down].mHead);
    // Just one of these two buttons shows: in the challenge room another game is offered only
    // through the ad.
    RetryChallengeButton->GetNode().SetActive(IsChallengeRoom());
    NewGameButton->GetNode().SetActive(!IsChallengeRoom());
    if (IsChallengeRoom()) CountChallenge();

    // A lock left from an earlier showing would make the retry and home buttons do nothing.
    AdLock.Release();
    AdService::Instance().ShowBanner(UIFormId::GameRoundFinalResultForm, AdService::BottomBannerId);
    if (game.ShowBanner) AdService::Instance().CloaseGameBanner();
}

void GameRoundFinalResultForm::ReportOpening() {
    SendEventsOfMode({StatId::kLocalFinalResult}, {StatId::kOnlineFinalResult},
                     {StatId::kChallengeFinalResult, StatId::kChallengeFinalResultTotal});
    SendEvents({StatId::kFinalResultOpen, StatId::kFinalResultOpenTotal});
}

void GameRoundFinalResultForm::OnClose(bool isShutdown, const std::any& userData) {
    GameRoundResultForm::OnClose(isShutdown, userData);
    // On shutdown the effect manager and the banner are left alone; only the base class's part has
    // run.
    if (isShutdown) return;
    Handle<Node>& coinTarget = AssetEffectManager::Instance().EndTransform_Gold;
    // Another form may have set its own target since, so it is cleared only while it is still this
    // icon. coinTarget is a reference, so the assignment changes the manager's own handle.
    if (coinTarget == GoldIcon) coinTarget = nullptr;
    AdService::Instance().CloseBanner(UIFormId::GameRoundFinalResultForm);
}

void GameRoundFinalResultForm::OnNotification(const KFEventArgs& event) {
    if (event.EventType == Notification::Player_RefreshGold) RefreshGold();
    if (event.EventType == Notification::Player_RefreshExp) RefreshExp();
}

void GameRoundFinalResultForm::RefreshExp() {
    ExperienceBar::Refresh(*ExpSlider, *ExpText, *Level);
}

void GameRoundFinalResultForm::RefreshGold() {
    Gold->SetText(std::to_string(PlayerService::Instance().Data.Gold()));
}

// Reached from the new game button and from the callback of the retry ad. The new game is
// announced before an ad is requested and the sheet closes.
void GameRoundFinalResultForm::OnNewGame() {
    SendEvents({StatId::kNewGameClick});
    SendEventsOfMode({StatId::kLocalNewGame}, {StatId::kOnlineNewGame},
                     {StatId::kChallengeFinalResult, StatId::kChallengeNewGame});
    SendEvents({StatId::kNewGameClickTotal});
    KFNotification::Push(this, Notification::EventId_Game, Notification::GameNewGame);
    ++GameService::Instance().GameCount;
    AdService::Instance().ShowAd(IsThreeDealGame() ? AdId::kNewGameOfThree : AdId::kNewGameOfFive);
    Close();
}

void GameRoundFinalResultForm::OnRetryChallenge() {
    if (AdLock.IsLocked()) return;
    ShowRewardedAd(AdId::kChallengeRetry, this, AdLock, [this, isStillOpen = WhileOpen()] {
        // The ad can finish after the sheet has closed, so the token is tested before the form is
        // used.
        if (isStillOpen) OnNewGame();
    });
}

void GameRoundFinalResultForm::OnBtnClose() {
    if (AdLock.IsLocked()) return;
    // Asked before the ad is requested, since an opened rating form takes the ad's place.
    const bool isRating = AskForRating();
    SendEventsOfMode({StatId::kLocalBackHome, StatId::kLocalBackHomeTotal},
                     {StatId::kOnlineBackHome, StatId::kOnlineBackHomeTotal},
                     {StatId::kChallengeBackHome, StatId::kChallengeBackHomeTotal});
    KFNotification::Push(this, Notification::EventId_ProcedureState, Notification::ProcedureStateMain);
    if (!isRating) AdService::Instance().ShowAd(AdId::kHomeAfterGame);
    Close();
}

// The question needs a finished game with the human in first place, and comes only while the
// setting is not yet stored.
bool GameRoundFinalResultForm::AskForRating() const {
    const bool isOver =
        mType == GameRoundResultFormType::GameEnd || mType == GameRoundResultFormType::RoundEndAndShowAd;
    if (!isOver || mWinner != ChairID::Down || GameEntry::Setting->GetBool(SettingKey::kRatingAsked)) return false;
    // Stored on opening, so the question counts as asked whether or not the player rates.
    GameEntry::Setting->SetBool(SettingKey::kRatingAsked, true);
    UiManager::Instance().OpenForm(UIFormId::RateForm);
    return true;
}

}  // namespace KF::Main
