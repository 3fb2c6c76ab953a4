#pragma once

#include <deque>

#include "game/cardgame/GameRoundResultFormType.h"
#include "game/cardgame/results/GameRoundResultItem.h"
#include "game/forms/common/UIHead.h"
#include "game/shell/KFForm.h"

namespace KF::Main {

enum class NoADsTryFreeFormDataType;

/// The score sheet, after a deal or whenever the player asks for it. Closing it after a deal may bring an ad, or the
/// offer of a period without them.
class GameRoundResultForm : public KFForm {
public:
    void ListFields(Engine::Fields& fields) override;

protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    virtual void OnBtnClose() { Close(); }

    /// Sets the parameter of the next event that tells whether the human's score is below zero.
    static void ReportExplosion(float score);
    static bool IsThreeDealGame();

    std::deque<UIHead> mUIHeads;
    std::deque<GameRoundResultItem> mResultItems;
    PerSeat<Engine::Handle<Engine::Text>> mTextTotals;
    /// Why the sheet was opened or last refreshed.
    int mType = GameRoundResultFormType::None;
    /// The human's total, unrounded.
    float mAllScore = 0;
    /// A second way to close it; the layout may leave it out.
    Engine::Handle<Engine::Button> allCloseBtn;
    bool IsGameEnd = false;

private:
    void OnNotification(const KFEventArgs& event);
    static void SendEvent();
    void ShowUIHead();
    void ReloadRank();
    void ShowRoundScore();
    void HoldAllCloseBtn();

    void ShowRoundEndAd() const;
    /// True when an ad-free period, or the offer of one, takes the ad's place.
    static bool OfferNoAds();
    static void showNoADsTryFreeForm(NoADsTryFreeFormDataType type);
};

}  // namespace KF::Main
