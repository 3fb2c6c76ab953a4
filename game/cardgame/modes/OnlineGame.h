#pragma once

#include "game/cardgame/GameBase.h"

namespace KF::Main {

/// A game in which the computer players pose as people: they have names and faces, take time to think, and now and then
/// seem to lose their connection, after which they play at once. Nothing goes over the network.
class OnlineGame : public GameBase {
public:
    void OnEnter(GameMode mode) override;
    void InitPlayerInfo() override;

protected:
    void BidTurn() override;
    void DoDiscardTurn(const CardList& ava) override;
    int RoundEndFormType() const override;

private:
    bool IsOffline(int seat) const;
    void DelayToDiscard(const CardList& ava, bool isMy);
    float DrawThinkTime();
};

}  // namespace KF::Main
