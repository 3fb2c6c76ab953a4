/*
 * Plays the computer seats behind delays that look like thought. BidTurn and DelayToDiscard send
 * the countdown to the table and then wait the same number of seconds before the bot acts.
 * DrawThinkTime now and then puts a seat on mBotOfflineList, and from its next turn that seat bids
 * after 0.1 seconds and discards without a wait. InitPlayerInfo empties the list.
 */
#include "game/cardgame/modes/OnlineGame.h"

#include <algorithm>

#include "framework/core/math/KFMath.h"
#include "game/Constant.h"
#include "game/cardgame/GameRoundResultFormType.h"
#include "game/services/player/PlayerService.h"
#include "game/shell/UiManager.h"

namespace KF::Main {

void OnlineGame::OnEnter(GameMode mode) {
    GameBase::OnEnter(mode);
    UiManager::Instance().OpenForm(UIFormId::OnlinePrepareForm);
}

void OnlineGame::InitPlayerInfo() {
    GameBase::InitPlayerInfo();
    mBotOfflineList.clear();
    int seat = ChairID::Right;
    for (const RealPersonsInfo& person : PlayerService::Instance().GetCanUseRealPersons()) {
        // at() throws if there are more people than seats left. With fewer, the remaining seats
        // keep what the base class gave them.
        mPlayerDataList.at(seat++).SetData("Common_RealPersonHead/" + person.Head, person.Name);
    }
}

bool OnlineGame::IsOffline(int seat) const {
    return std::ranges::count(mBotOfflineList, seat) > 0;
}

void OnlineGame::BidTurn() {
    if (GetGameState() != GameState::GS_Bid) return;
    if (BidIdx() == ChairID::Down) {
        UiManager::Instance().OpenForm(UIFormId::GameBidForm);
        PushGameEvent(Notification::GameDiscardCountdown);
        return;
    }
    const float seconds = IsOffline(BidIdx()) ? 0.1f : KFMath::RandomFloatRange(0.8f, 2.0f);
    PushGameEvent(Notification::GameDiscardCountdown, ThinkTime(BidIdx(), seconds));
    After(seconds, [this] { BotBidTurn(); });
}

void OnlineGame::DoDiscardTurn(const CardList& ava) {
    if (GetGameState() != GameState::GS_Play) return;
    // The last trick plays itself at once for every seat, the human's included, with no countdown.
    if (IsLastTrick()) return BotDiscardTurn(ava);
    if (DiscardIdx() != ChairID::Down) return DelayToDiscard(ava, false);

    PushGameEvent(Notification::GameShowDiscard, ava);
    ShowDiscard();
    if (AutoDiscard()) {
        DelayToDiscard(ava, true);
    } else {
        PushGameEvent(Notification::GameDiscardCountdown);
    }
}

void OnlineGame::DelayToDiscard(const CardList& ava, bool isMy) {
    // DrawThinkTime can mark the seat as offline, so it is not called for the human or for a seat
    // already marked.
    const float seconds = isMy || IsOffline(DiscardIdx()) ? 0 : DrawThinkTime();
    PushGameEvent(Notification::GameDiscardCountdown, ThinkTime(DiscardIdx(), seconds));
    if (seconds == 0) return BotDiscardTurn(ava);
    // The cards are captured by value because the caller's reference may be gone when the timer
    // fires.
    After(seconds, [this, ava] { BotDiscardTurn(ava); });
}

// One turn in a hundred is the long silence of a player who drops out.
float OnlineGame::DrawThinkTime() {
    if (KFMath::RandomRange(1, 101) == 5) {
        mBotOfflineList.push_back(DiscardIdx());
        const float silence = KFMath::RandomFloatRange(4.0f, 6.0f);
        // Due at the same moment as the card, since the caller waits for the returned time.
        After(silence, [] { PushGameEvent(Notification::GameBotOffline); });
        return silence;
    }
    const bool quick = KFMath::RandomRange(1, 101) <= 70;
    return quick ? KFMath::RandomFloatRange(0.5f, 1.0f) : KFMath::RandomFloatRange(1.0f, 2.0f);
}

int OnlineGame::RoundEndFormType() const {
    return GameRoundResultFormType::RoundEnd;
}

}  // namespace KF::Main
