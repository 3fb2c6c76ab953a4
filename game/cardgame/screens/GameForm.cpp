/*
 * Runs the table screen: it fills the seats, starts each deal and turns game events into changes
 * on the table. OnOpen sets up the players and the listeners and calls StartGame, which clears the
 * table and has GameService create the hands. After that OnNotification drives everything:
 * GameNextRound comes back to StartGame, and GameNewGame goes through RestartGame, which first
 * shuts the old game down. mAwaitsHand ties the end of dealing to its start, and OnReset clears it
 * so that an end event from an abandoned deal has no effect.
 */
#include "game/cardgame/screens/GameForm.h"

#include <fmt/format.h>

#include "engine/fields/Fields.h"
#include "engine/render/Camera.h"
#include "engine/text/Text.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/LinearLayout.h"
#include "game/Constant.h"
#include "game/cardgame/GameService.h"
#include "game/cardgame/screens/AutoBtn.h"
#include "game/data/ShopId.h"
#include "game/platform/PlatformComponent.h"
#include "game/services/AdService.h"
#include "game/services/StatId.h"
#include "game/services/StatisticsService.h"
#include "game/services/player/PlayerService.h"
#include "game/shell/GameEntry.h"
#include "game/shell/SoundExtension.h"
#include "game/shell/UiManager.h"

namespace KF::Main {

using namespace Engine;

ENGINE_COMPONENT(GameForm);

void GameForm::ListFields(Fields& fields) {
    KFForm::ListFields(fields);
    fields("PlayerNode", mTopPlayerNode);
    fields("LeftPlayerNode", LeftPlayerNode);
    fields("RightPlayerNode", RightPlayerNode);
    fields("UI8bid", UI8bid);
    fields("MyScoreText", MyScoreText);
    fields("MyScoreTransform", MyScoreTransform);
}

void GameForm::OnInit(const std::any& userData) {
    KFForm::OnInit(userData);
    for (int seat = 0; seat < kSeatCount; ++seat) {
        // Seats count from 0 and the nodes from 1, so seat 0 is found under Player1.
        mPlayerNodes[seat].emplace(At(fmt::format("NodePlayers/Player{}/NodePlayer", seat + 1)));
    }
    for (int i = 0; i < kHandSize; ++i) mHandCards[i].emplace(At(fmt::format("HandCards/Card_{}", i + 1)));
    mHorizontalLayoutGroup = At<HorizontalLayout>("HandCards");
    FitHand();
    mTfCancel = At("ImgCancel");

    Hook("Button_Fortune", &GameForm::ClickButton_Fortune);
    Hook("BtnSetting", &GameForm::OnBtnSetting);
    Hook("TopLeft/BtnResult", &GameForm::OnBtnResult);
    BtnRecord = Hook("TopLeft/BtnRecord", &GameForm::OnBtnRecord).GetNode();
    mBtnRecordTime = At<Text>("TopLeft/BtnRecord/Image/Text");
    mBtnAuto = At<AutoBtn>("AutoBtn");
    mBtnAuto->Button->Clicked().Connect(this, &GameForm::OnBtnAuto);
    mAutoTitleBg = At("AutoTitleBg");

    // The positions come from the seat icons, so this must follow the loop that builds
    // mPlayerNodes.
    if (!GameService::Instance().IsSetTurnEndPos) SendHeadPositions();
}

// Sends the screen position of each icon from ChairID::Right to the last seat. The list is in seat
// order, and its first entry belongs to ChairID::Right.
void GameForm::SendHeadPositions() {
    std::vector<Vec2> heads;
    for (int seat = ChairID::Right; seat < kSeatCount; ++seat) {
        heads.emplace_back(GameEntry::UICamera->WorldToScreenPoint(Seat(seat).Icon->GetTransform().Position()));
    }
    PushTableEvent(Notification::GTE_SetTurnEndPos, std::move(heads));
}

void GameForm::OnOpen(const std::any& userData) {
    KFForm::OnOpen(userData);
    CheckLiuHaiping();
    AdService::Instance().NotShowBanner(UIFormId::GameForm);
    CheckShowBanner(false);
    GameEntry::Platform->UpdateNetWork();

    GameService& service = GameService::Instance();
    ++service.GameCount;
    if (service.Mode() == GameMode::GM_Local) {
        StatisticsService::Instance().OnEvent(StatId::kLocalTableOpen);
        StatisticsService::Instance().OnEvent(StatId::kLocalTableOpenTotal);
    } else if (service.Mode() == GameMode::GM_Online) {
        GameEntry::Platform->ShowSplashStatus(false);
    }
    SoundExtension::PlaySound(SoundId::kTableMusic);

    // The listeners and the player data have to be in place before StartGame, which already sets a
    // deal going.
    Listen({Notification::EventId_Game, Notification::EventId_Purchase}, &GameForm::OnNotification);
    for (int seat = 0; seat < kSeatCount; ++seat) Seat(seat).SetData(service.PlayerDataList()[seat], seat);
    StartGame();
}

void GameForm::OnClose(bool isShutdown, const std::any& userData) {
    // A shutdown skips the work on banners, cards and the record's pulse; OnCheckClose and the
    // base class run either way.
    if (!isShutdown) {
        DoSuper8Aim = false;
        GameService::Instance().ShowBanner = false;
        AdService::Instance().CloseBanner(UIFormId::GameForm);
        CloeBnnaer();
        OnReset(true);
        StopRecordPulse();
    }
    OnCheckClose();
    KFForm::OnClose(isShutdown, userData);
}

void GameForm::OnNotification(const KFEventArgs& event) {
    const std::string& key = event.EventType;
    if (key == Notification::GameDealCardsStart) {
        mDealCardsEnd = false;
        mAwaitsHand = true;
    } else if (key == Notification::GameDealCardsEnd) {
        // Reads the flag and clears it in one step, so the cards are finished once for each start.
        // A second end event, or one that arrives after OnReset, finds false and is dropped.
        if (std::exchange(mAwaitsHand, false)) DealCardsEnd();
    } else if (key == Notification::GameBid) {
        Bid(event.Payload<SeatValue>().first, event.Payload<SeatValue>().second);
    } else if (key == Notification::Super8GameBid) {
        Super8GameBid(event.Payload<SeatValue>().first, event.Payload<SeatValue>().second);
    } else if (key == Notification::GameShowDiscard) {
        ShowDiscard(event.Payload<CardList>());
    } else if (key == Notification::GameDiscardCountdown) {
        // The event may come without a payload; a default ThinkTime then stands in, as reading a
        // missing payload is not an option.
        const auto [seat, seconds] = event.UserData.has_value() ? event.Payload<ThinkTime>() : ThinkTime();
        DiscardCountdown(seat, seconds);
    } else if (key == Notification::GameDiscard) {
        Discard(event.Payload<int>());
    } else if (key == Notification::GameChangeScore) {
        ChangeScore(event.Payload<SeatValue>().first, event.Payload<SeatValue>().second);
    } else if (key == Notification::GameSetAutoDiscard) {
        OnBtnAutoEvent(event.Payload<bool>());
    } else if (key == Notification::GameBotOffline) {
        GameBotOffline();
    } else if (key == Notification::GameNextRound) {
        StartGame();
    } else if (key == Notification::GameNewGame) {
        // Must be cleared before RestartGame, because StartGame reads it to decide whether a
        // challenge shows the score yet.
        DoSuper8Aim = false;
        CheckShowBanner(false);
        RestartGame();
    } else if (key == Notification::RecoveryCheckNetWork) {
        ReloadNetworkByAutoBtn();
    } else if (key == Notification::ReOpenTopBanner) {
        if (GameService::Instance().ShowBanner) CheckShowBanner(true);
    } else if (key == Notification::Purchase_Refresh) {
        // A purchase that includes the card record takes the same path as a press on the record
        // button.
        if (PlayerService::Instance().CheckSub(ShopId::kCardRecord)) OnBtnRecord();
        CheckSub();
    }
}

void GameForm::StartGame() {
    GameService& service = GameService::Instance();
    StatisticsService::Instance().SetParam("round", std::to_string(service.Round()));
    StatisticsService::Instance().OnEvent(StatId::kDealStart);
    // Round 0 is the first deal of a game, so the steps in BeginFirstDeal run once per game and
    // not in each round.
    if (service.Round() == 0) BeginFirstDeal();
    CheckSub();
    // Has to come before CreateHandCards: it hides the cards and clears mAwaitsHand, and would
    // undo a deal that had already begun.
    OnReset(false);
    service.CreateHandCards();
    // A challenge hides the score until DoSuper8Aim is set; the other modes show it from the
    // start.
    ShowMyScore(service.Mode() != GameMode::GM_Challenge || DoSuper8Aim);
}

void GameForm::BeginFirstDeal() {
    GameService& service = GameService::Instance();
    StatisticsService& statistics = StatisticsService::Instance();
    for (auto& seat : mPlayerNodes) seat->ReloadRank(kSeatCount);
    GameEntry::Platform->SubscribeState("");
    // Read before the offer below, which is made only to players without the card record.
    service.IsCardRecord = PlayerService::Instance().CheckSub(ShopId::kCardRecord);

    if (service.Mode() == GameMode::GM_Online) {
        statistics.OnEvent(StatId::kOnlineGameStart);
    } else if (service.Mode() == GameMode::GM_Local) {
        // Raised before CheckAd reads it, so the game now starting is included in the count.
        ++service.LocalGameEndCount;
        statistics.OnEvent(StatId::kLocalGameStart);
        if (AdService::Instance().CheckAd(AdId::kRecordTry, service.LocalGameEndCount) && !service.IsCardRecord) {
            statistics.OnEvent(StatId::kRecordTryOffered);
            UiManager::Instance().ShowRecord();
        }
    }
    statistics.OnPlay();
}

void GameForm::RestartGame() {
    GameBase& game = GameService::Instance().CurGame();
    game.Shutdown(true);
    // Only an online game leaves the table: this form closes and the prepare form opens in its
    // place. The other modes deal again right here.
    if (game.Mode() != GameMode::GM_Online) return StartGame();

    UiManager::Instance().CloseForm(UIFormId::GameCardRecord);
    Close();
    UiManager::Instance().OpenForm(UIFormId::OnlinePrepareForm);
}

// Empties the table, both before a deal and when the form closes. With isClose true the seats are
// still cleared, but their ranks are not loaded again.
void GameForm::OnReset(bool isClose) {
    mUntilReset.Reset();
    mAwaitsHand = false;
    UiManager::Instance().CloseForm(UIFormId::GameBidForm);

    mHorizontalLayoutGroup->SetEnabled(true);
    mTfCancel->SetActive(false);
    mHandCardsDic.clear();
    for (auto& card : mHandCards) {
        card->GetNode().SetActive(false);
        // Stops a shake that is still running and sets the card upright, so that no tilt carries
        // over into the next deal.
        card->OnDisable();
    }

    ReloadNetworkByAutoBtn();
    ShowAutoPlay(false);
    // Lets the button make its entrance again in the next deal.
    mBtnAuto->IsPlayShow = false;
    mBtnAuto->GetNode().SetActive(false);

    for (int seat = 0; seat < kSeatCount; ++seat) {
        Seat(seat).OnDisable();
        if (!isClose) Seat(seat).ReloadRank(GameService::Instance().GetPlayerRank(seat));
    }
    // Sent after the form's own nodes are cleared, to tell the listeners of table events to reset
    // as well.
    PushTableEvent(Notification::GTE_ResetData);
}

}  // namespace KF::Main
