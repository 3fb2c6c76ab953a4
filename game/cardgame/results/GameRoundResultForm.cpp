/*
 * Draws the score sheet from the game's scores and, as it closes, settles what comes next: an ad,
 * an offer, the final sheet or nothing. OnOpen and OnNotification copy the shared ResultFormType
 * into mType and then redraw. OnClose reads both: the shared value tells whether an ad may be owed
 * and whether the final sheet follows, while mType tells which kind of round end this was. The
 * ways of closing that this class sets up run through the virtual OnBtnClose.
 */
#include "game/cardgame/results/GameRoundResultForm.h"

#include <cmath>

#include "engine/animation/Tweens.h"
#include "engine/fields/Fields.h"
#include "framework/core/text/KFString.h"
#include "framework/core/time/KFTimeUtils.h"
#include "framework/platform/records/KFAdData.h"
#include "game/Constant.h"
#include "game/cardgame/GameService.h"
#include "game/data/ShopId.h"
#include "game/forms/offers/NoADsTryFreeFormData.h"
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

namespace {

/// A tap that was meant for the table must not close the sheet as it appears.
constexpr float kAllCloseHoldSeconds = 0.5f;

// Summing tenths in float can leave a stray digit, so a total of 7.3000002 becomes 73 and then
// 7.3. A total of -0.04 gives -0.4, which rounds to -0.
float RoundToTenths(float score) {
    // Adding zero turns the -0 of a total just below zero into 0.
    return static_cast<float>(std::nearbyint(static_cast<double>(score) * 10) / 10) + 0.0f;
}

}  // namespace

ENGINE_COMPONENT(GameRoundResultForm);

void GameRoundResultForm::ListFields(Fields& fields) {
    KFForm::ListFields(fields);
    fields("allCloseBtn", allCloseBtn);
}

void GameRoundResultForm::OnInit(const std::any& userData) {
    KFForm::OnInit(userData);
    Hook("Content/CloseButton", &GameRoundResultForm::OnBtnClose);
    for (int deal = 1; deal <= kMaxDeals; ++deal) {
        mResultItems.emplace_back(At(fmt::format("Content/NodeMid/Item_{}", deal)));
    }
    // Seats count from 0 and the layout's names from 1, so ChairID::Down owns UIHead_1 and Text_1.
    for (int seat = 0; seat < kSeatCount; ++seat) {
        mUIHeads.emplace_back(At(fmt::format("Content/NodeTop/NodeHead/UIHead_{}", seat + 1)));
        mTextTotals[seat] = At<Text>(fmt::format("Content/NodeBottom/Text_{}", seat + 1));
    }
    if (allCloseBtn) allCloseBtn->Clicked().Connect(this, &GameRoundResultForm::OnBtnClose);
}

void GameRoundResultForm::OnOpen(const std::any& userData) {
    UiManager::Instance().CloseForm(UIFormId::FortuneForm);
    KFForm::OnOpen(userData);
    Listen({Notification::EventId_Game}, &GameRoundResultForm::OnNotification);

    // Copied before anything is drawn, because ReloadRank reads it, and kept because the shared
    // value may be cleared before OnClose runs. With None the player asked for the sheet, so there
    // is neither sound nor statistics.
    mType = UiManager::Instance().ResultFormType;
    if (mType != GameRoundResultFormType::None) {
        SoundExtension::PlaySound(SoundId::kResultOpen);
        SendEvent();
    }
    ShowUIHead();
    ShowRoundScore();
    const int deals = PlayerService::Instance().GetRoundNumPerGame(true);
    // With three deals, rows 0 to 2 stay and the others are hidden. ShowRoundScore still adds the
    // hidden rows to the totals, so a deal without a score has to hold zeros.
    for (int row = 0; row < kMaxDeals; ++row) mResultItems[row].SetVisible(row < deals);
    if (allCloseBtn) HoldAllCloseBtn();
    if (!IsGameEnd) AdService::Instance().ShowBanner(UIFormId::GameRoundResultForm, AdService::BottomBannerId);
}

// Expects allCloseBtn to be set; OnOpen checks that first.
void GameRoundResultForm::HoldAllCloseBtn() {
    allCloseBtn->SetInteractable(false);
    Tweens::Delay(WhileOpen(), kAllCloseHoldSeconds, [this] { allCloseBtn->SetInteractable(true); });
}

// Keeps a sheet that is already open in step with the game. A sheet with IsGameEnd set ignores the
// refresh.
void GameRoundResultForm::OnNotification(const KFEventArgs& event) {
    if (event.EventType != Notification::GameRefreshResult || IsGameEnd) return;
    // At the end of the game nothing is redrawn. Closing is enough, since OnClose opens the final
    // sheet when the shared type is GameEnd.
    if (GameService::Instance().GetGameState() == GameState::GS_End) return OnBtnClose();

    // A sheet that the player opened in the middle of a deal becomes a round-end sheet here, and
    // its closing may then bring an ad. This comes before ReloadRank, which depends on the type.
    mType = UiManager::Instance().ResultFormType;
    SendEvent();
    SoundExtension::PlaySound(SoundId::kResultOpen);
    ShowRoundScore();
    ReloadRank();
}

void GameRoundResultForm::ShowUIHead() {
    const PerSeat<PlayerData>& players = GameService::Instance().PlayerDataList();
    for (int seat = 0; seat < kSeatCount; ++seat) mUIHeads[seat].SetData(players[seat]);
    ReloadRank();
}

void GameRoundResultForm::ReloadRank() {
    GameService& game = GameService::Instance();
    // False just when the player opens the sheet during the first deal, before there is a score to
    // rank by.
    const bool hasScores = mType != GameRoundResultFormType::None || game.Round() != 1;
    for (int seat = 0; seat < kSeatCount; ++seat) mUIHeads[seat].ReloadRank(game.GetPlayerRank(seat), hasScores);
}

void GameRoundResultForm::ShowRoundScore() {
    const ScoreSheet& sheet = GameService::Instance().RoundScore();
    PerSeat<float> totals{};
    for (int row = 0; row < kMaxDeals; ++row) {
        mResultItems[row].SetData(row + 1, sheet[row]);
        for (int seat = 0; seat < kSeatCount; ++seat) totals[seat] += sheet[row][seat];
    }
    for (int seat = 0; seat < kSeatCount; ++seat) {
        mTextTotals[seat]->SetText(KFString::Format("{0}", RoundToTenths(totals[seat])));
    }
    mAllScore = totals[ChairID::Down];
}

// Reports the deal that was finished last, which is not always the current round.
void GameRoundResultForm::SendEvent() {
    const GameService& game = GameService::Instance();
    const GameState state = game.GetGameState();
    const bool hasNextDealBegun = state != GameState::GS_RoundEnd && state != GameState::GS_End;
    // Round() 2 in GS_RoundEnd means deal 2. Round() 3 with the next deal under way also means
    // deal 2. In the first deal, still being played, this gives 0 and nothing is reported.
    const int deal = game.Round() - (hasNextDealBegun ? 1 : 0);
    if (deal < 1 || deal >= kMaxDeals) return;

    StatisticsService& statistics = StatisticsService::Instance();
    const float score = game.RoundScore()[deal - 1][ChairID::Down];
    // Counted before the challenge check below, so challenge games report their bids too. A score
    // of exactly 0 counts neither as a bid made nor as an explosion.
    if (score > 0) statistics.OnEvent(game.CurGame().AutoBid ? StatId::kSuggestedBidMade : StatId::kOwnBidMade);
    if (game.Mode() == GameMode::GM_Challenge) return;
    // Must come before the event, which carries the parameter.
    ReportExplosion(score);
    statistics.OnEvent(game.Mode() == GameMode::GM_Online ? StatId::OnlineDealEnd(deal) : StatId::LocalDealEnd(deal));
}

void GameRoundResultForm::ReportExplosion(float score) {
    StatisticsService::Instance().SetParam("explosion", score < 0 ? "True" : "False");
}

bool GameRoundResultForm::IsThreeDealGame() {
    return PlayerService::Instance().GetRoundNumPerGame(true) == 3;
}

// On shutdown only the base class does its part. Otherwise the ad is settled first, since the
// branches below may reset the type that decides it.
void GameRoundResultForm::OnClose(bool isShutdown, const std::any& userData) {
    KFForm::OnClose(isShutdown, userData);
    if (isShutdown) return;

    UiManager& ui = UiManager::Instance();
    // A game that is left or restarted clears the type before it closes the sheet, and owes no ad.
    if (ui.ResultFormType != GameRoundResultFormType::None) ShowRoundEndAd();
    AdService::Instance().CloseBanner(UIFormId::GameRoundResultForm);
    // The game ended under this sheet, so the final one is still to come, whatever closed this one.
    if (!IsGameEnd && ui.ResultFormType == GameRoundResultFormType::GameEnd) {
        // The shared type is left at GameEnd on this path. Clearing it is for the other path,
        // where no final sheet follows.
        ui.OpenForm(UIFormId::GameRoundFinalResultForm);
    } else {
        ui.ResultFormType = GameRoundResultFormType::None;
    }
}

void GameRoundResultForm::ShowRoundEndAd() const {
    const bool isAdDue = mType == GameRoundResultFormType::RoundEndAndShowAd;
    if (!isAdDue && mType != GameRoundResultFormType::RoundEnd) return;
    // The order matters, because OfferNoAds may open a form. Owners of kRemoveAds do not get that
    // far, and a plain RoundEnd does: it can bring the offer but no ad.
    if (PlayerService::Instance().CheckSub(ShopId::kRemoveAds) || OfferNoAds() || !isAdDue) return;

    AdService& ads = AdService::Instance();
    const int adId = IsThreeDealGame() ? AdId::kDealEndOfThree : AdId::kDealEndOfFive;
    if (ads.CheckAd(adId)) StatisticsService::Instance().OnEvent(StatId::kDealAdReady);
    // The callback captures nothing, so it does not matter that this sheet is closing while the ad
    // runs.
    ads.ShowAd(adId, [](const KFAdData& ad) {
        if (ad.mStatus == CallBackStatus::CALL_SUCCESS) StatisticsService::Instance().OnEvent(StatId::kDealAdWatched);
    });
}

bool GameRoundResultForm::OfferNoAds() {
    if (AdService::ConfiguredAdFreeMode() == AdFreeMode::Off) return false;

    const int64_t now = KFTimeUtils::CurrentTimeMillis();
    const auto period = PlayerService::Instance().GetAddNoADs();
    // Inside the period the answer is true whether or not more time is offered, so the ad is
    // skipped either way. With a TriggerValue of 60000, an end 40000 ms away counts as running
    // out.
    if (now < period->EndTime()) {
        const int64_t lastOffer = NoADsTryFreeFormStaticData::Get().RecordTriggerTime;
        const bool isRunningOut = period->EndTime() - now < period->TriggerValue();
        if (isRunningOut && (lastOffer == 0 || lastOffer >= period->EndTime())) {
            showNoADsTryFreeForm(NoADsTryFreeFormDataType::AddTime);
        }
        return true;
    }
    // From EndTime to CDEndTime there is neither a period nor an offer, and the ad goes ahead.
    // After that the offer returns and replaces the ad.
    if (now < period->CDEndTime()) return false;
    showNoADsTryFreeForm(NoADsTryFreeFormDataType::Open);
    return true;
}

void GameRoundResultForm::showNoADsTryFreeForm(NoADsTryFreeFormDataType type) {
    UiManager::Instance().OpenForm(UIFormId::NoADsTryFreeForm, NoADsTryFreeFormData{type});
}

}  // namespace KF::Main
