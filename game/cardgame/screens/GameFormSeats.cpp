/*
 * Passes the game's bids, turns and scores on to the seats. An ordinary bid reaches the seat only
 * after GameService has accepted it, while a challenge bid is shown first and placed when its
 * animation calls back. The human's seat gets extra steps: bid statistics, the auto-play button
 * and the hiding of the score during the flight.
 */
#include "engine/text/Text.h"
#include "game/cardgame/GameService.h"
#include "game/cardgame/screens/GameForm.h"
#include "game/cardgame/table/GameTableEntity.h"
#include "game/services/AdService.h"
#include "game/services/StatId.h"
#include "game/services/StatisticsService.h"
#include "game/services/player/PlayerService.h"

namespace KF::Main {

using namespace Engine;

namespace {

void ReportHumanBid(int bid) {
    StatisticsService::Instance().SetParam("bid", std::to_string(bid));
    StatisticsService::Instance().OnEvent(StatId::kPlayerBid);
}

}  // namespace

void GameForm::Bid(int chair, int bid) {
    GameService& service = GameService::Instance();
    if (!service.Bid(chair, bid)) return;
    Seat(chair).SetBid(bid);
    if (chair != ChairID::Down) return;

    // In an online game the auto-play button comes up here, once the human has bid; ShowAutoBtn
    // does nothing in that mode.
    if (service.Mode() == GameMode::GM_Online) {
        ShowAutoPlay(false);
        RevealAutoBtn();
    }
    ReportHumanBid(bid);
}

void GameForm::Super8GameBid(int chair, int bid) {
    GameService& service = GameService::Instance();
    if (service.GetGameState() != GameState::GS_Bid) return;
    if (PlayerService::Instance().GetRoundNumPerGame(true) == kMaxDeals) AdService::Instance().ShowAd(AdId::kBidTurn);
    Seat(chair).SetBid(bid);

    // The animation may outlast the deal. The callback therefore holds the deal's owner and does
    // nothing once that has gone, so an old bid can't land in a new deal.
    const auto placeBid = [this, deal = Owner(mUntilReset), chair, bid] {
        if (!deal) return;
        ShowMyScore(true);
        GameService::Instance().Bid(chair, bid);
    };
    // The flag is set even when there is no table entity to animate, so the flight is tried once
    // and later bids are placed at once.
    if (!std::exchange(DoSuper8Aim, true) && service.GameTableEntity) {
        ShowMyScore(false);
        service.GameTableEntity->PlaySuper8Aim(*UI8bid, *MyScoreTransform, placeBid);
    } else {
        placeBid();
    }
    if (chair == ChairID::Down) ReportHumanBid(bid);
}

void GameForm::ShowMyScore(bool visible) {
    if (visible) {
        Seat(ChairID::Down).Super8RefreshScoreByColor();
    } else {
        Seat(ChairID::Down).Super8RefreshScore();
    }
    MyScoreText->SetAlpha(visible ? 1 : 0);
}

// A player who has dropped out has no countdown to put their light out, so the next turn does.
void GameForm::DiscardCountdown(int chair, float time) {
    // The loop starts at the Right seat; the human's light is put out elsewhere, as in Discard and
    // OnBtnAutoEvent.
    for (int seat = ChairID::Right; seat < kSeatCount; ++seat) {
        if (seat != chair) Seat(seat).ShowLight(false);
    }
    // Under auto-play the human isn't asked to act, so that seat stays dark.
    if (chair != ChairID::Down || !GameService::Instance().AutoDiscard()) Seat(chair).ShowLight(true, time);
}

void GameForm::ChangeScore(int chair, int score) {
    // The new score is stored first, because ShowAutoBtn then asks the seat whether it has reached
    // its maximum.
    Seat(chair).RefreshScore(score);
    if (chair == ChairID::Down && GameService::Instance().GetGameState() == GameState::GS_Play) ShowAutoBtn(false);
}

void GameForm::GameBotOffline() {
    for (auto& seat : mPlayerNodes) seat->ReloadGameBotOffline();
}

}  // namespace KF::Main
