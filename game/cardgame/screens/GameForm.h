#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/animation/Tween.h"
#include "engine/core/OrderedMap.h"
#include "game/cardgame/GameEvents.h"
#include "game/cardgame/screens/CardNode.h"
#include "game/cardgame/screens/PlayerNode.h"
#include "game/services/player/UserData.h"
#include "game/shell/KFForm.h"

namespace Engine {
class HorizontalLayout;
}

namespace KF::Main {

class AutoBtn;

/// The screen over the card table: the seats, the human's hand and the buttons. It starts each deal. The game tells it
/// what to show through events (GameEvents.h), and it shows a bid or removes a card only once the game has taken it.
class GameForm : public KFForm {
public:
    void ListFields(Engine::Fields& fields) override;

protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

private:
    void OnNotification(const KFEventArgs& event);
    void SendHeadPositions();
    PlayerNode& Seat(int seat) { return *mPlayerNodes.at(seat); }

    void StartGame();
    void BeginFirstDeal();
    void RestartGame();
    void OnReset(bool isClose);

    // The seats
    void Bid(int chair, int bid);
    void Super8GameBid(int chair, int bid);
    void ShowMyScore(bool visible);
    void DiscardCountdown(int chair, float time);
    void ChangeScore(int chair, int score);
    void GameBotOffline();

    // The hand
    void DealCardsEnd();
    void SetHandCardsData();
    Engine::Routine UnfoldHandCards();
    void ShowDiscard(const CardList& ava);
    void Discard(int card);
    void RemoveFromHand(CardNode& view);
    void RecoveryDiscard();
    /// Closes the gap that a played card has left.
    void DiscardPlayAim();
    /// Spreads the hand over the new width at once.
    void OnScreenResized() override;
    void FitHand();
    /// Calls `place` with each card of the hand and the x of its middle.
    void SpreadHand(const std::function<void(Engine::Node&, float)>& place);

    // Auto-play
    void OnBtnAuto();
    void OnBtnAutoEvent(bool isAuto);
    void ShowAutoPlay(bool isAuto);
    void ShowAutoBtn(bool force);
    void RevealAutoBtn();
    void ReloadNetworkByAutoBtn();

    // The record of played cards
    void CheckSub();
    void OnBtnRecord();
    void ShowRecordTime();
    void AdvertiseRecord();
    void StopRecordPulse();

    // The other buttons, the top banner and the notch
    void OnBtnSetting();
    void OnBtnResult();
    void ClickButton_Fortune();
    void CheckShowBanner(bool isReOpen);
    void CloeBnnaer();
    void CheckLiuHaiping();
    void DoLiuHaipingUI();
    void OnPauseAction(bool isPause);
    void OnCheckClose();

    PerSeat<std::optional<PlayerNode>> mPlayerNodes;
    /// What moves down under the top banner, and what moves in from a notch.
    Engine::Handle<Engine::Node> mTopPlayerNode;
    Engine::Handle<Engine::Node> LeftPlayerNode;
    Engine::Handle<Engine::Node> RightPlayerNode;

    Engine::Handle<Engine::Image> UI8bid;
    Engine::Handle<Engine::Text> MyScoreText;
    Engine::Handle<Engine::Node> MyScoreTransform;
    /// The challenge's bid has flown to the seat in this game.
    bool DoSuper8Aim = false;

    std::array<std::optional<CardNode>, kHandSize> mHandCards;
    /// The cards still held, from left to right.
    Engine::OrderedMap<int, Engine::Handle<CardNode>> mHandCardsDic;
    Engine::Handle<Engine::HorizontalLayout> mHorizontalLayoutGroup;
    Engine::Handle<Engine::Node> mTfCancel;
    bool mDealCardsEnd = false;
    /// The table is dealing this deal, and not one that a restart has replaced.
    bool mAwaitsHand = false;
    /// Owns the delayed steps of one deal.
    Engine::Scope mUntilReset;

    Engine::Handle<AutoBtn> mBtnAuto;
    Engine::Handle<Engine::Node> mAutoTitleBg;

    Engine::Handle<Engine::Node> BtnRecord;
    Engine::Handle<Engine::Text> mBtnRecordTime;
    std::shared_ptr<UserData::SubItemInfo> mSubData;
    /// What the record button's label says is left.
    std::optional<int64_t> mShownRecordSeconds;
    /// The record button already has its look without a subscription.
    bool mIsEnd = false;
    Engine::Sequence mSequence;
};

}  // namespace KF::Main
