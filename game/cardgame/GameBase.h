#pragma once

#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "game/cardgame/GameEvents.h"
#include "game/cardgame/GameState.h"
#include "game/cardgame/PlayerData.h"
#include "game/cardgame/rules/HandCards.h"

namespace KF::Main {

constexpr int kMaxDeals = 5;

/// A row of scores for each deal; deals not yet played are 0.
using ScoreSheet = std::array<PerSeat<float>, kMaxDeals>;

/// One game of three or five deals: dealing, bidding, thirteen tricks, scoring. It tells the views what to show through
/// events (GameEvents.h) and goes on when they answer. An answer that it is not waiting for changes nothing.
/// The steps here are those of a game against the computer; the modes override where they differ.
class GameBase : public Engine::Object {
public:
    GameBase();

    virtual void OnEnter(GameMode mode);
    /// Ends the game wherever it stands and closes its score sheets. CreateHandCards then starts a new one.
    virtual void Shutdown(bool restart);
    /// Clears the deal, and the scores too at a shutdown or after the last deal.
    virtual void ResetData(bool shutdown);
    virtual void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    /// Fills the seats.
    virtual void InitPlayerInfo();
    /// Fills the human's seat from the player record.
    void InitOwnSeat();

    /// Starts the next deal, unless one is under way.
    virtual void CreateHandCards();
    /// For the screen, once the human's hand lies open.
    virtual void BidStart();
    /// False when the seat's bid is not the one awaited.
    virtual bool Bid(int chair, int bid);
    /// The challenge's answer to UiManager::ShowBidForm.
    virtual void Super8Bid() {}

    /// False when the play is refused: a seat plays one legal card a trick, in its turn.
    virtual bool Discard(int chair, int card);
    /// For the table, when the card of GTE_SetCardData has landed.
    virtual void DiscardAniEnd(int chair);
    /// For the table, when the trick of GTE_ClearTabCard has been collected.
    virtual void ClearTabCard();
    /// Lets the computer play the human's cards. Heeded only during play.
    virtual void SetAutoDiscard(bool autoDiscard);

    /// An owner that dies with the current deal, for whatever must not act on the next one.
    Engine::Owner DealScope() const { return mDeal; }

    GameMode Mode() const { return mMode; }
    void SetMode(GameMode mode) { mMode = mode; }
    GameState GetGameState() const { return mGameState; }
    /// The deal's number, from 1; 0 before the first.
    int Round() const { return mRound; }
    /// The trick's number, from 0.
    int Turn() const { return mTurnCount; }
    /// The dealer.
    int PlayCardIdx() const { return mPlayCardIdx; }
    /// The seat whose bid is awaited.
    int BidIdx() const { return mBidIdx; }
    /// The seat whose card is awaited; during the bidding, the first bidder.
    int DiscardIdx() const { return mDiscardIdx; }
    bool AutoDiscard() const { return mAutoDiscard; }
    CardState DiscardState() const { return mDiscardState; }

    /// By seat. Empty before the first deal and after a shutdown.
    const std::vector<HandCards>& GetHandCards() const { return mHandCards; }
    /// The hands as they were dealt, for the suggested bid.
    const std::vector<HandCards>& ProphecyHandCards() const { return mProphecyHandCards; }
    std::vector<int> GetMyHandCardsArr() const;
    /// The current trick, in the order of play.
    const std::vector<int>& TabCards() const { return mTabCards; }
    /// Every card played in this deal.
    const std::set<int>& CardRecord() const { return mCardRecord; }
    /// 0 until the seat has bid.
    const PerSeat<int>& TurnBids() const { return mTurnBids; }
    /// The tricks taken in this deal.
    const PerSeat<int>& TurnScore() const { return mTurnScore; }
    const ScoreSheet& RoundScore() const { return mRoundScore; }
    const PerSeat<PlayerData>& PlayerDataList() const { return mPlayerDataList; }
    /// The seats that seem to have lost their connection.
    const std::vector<int>& BotOfflineList() const { return mBotOfflineList; }

    /// Minus the bid when it is missed, else the bid and a tenth for each further trick.
    static float DealScore(int bid, int tricks);

    /// The human confirmed the suggested bid untouched.
    bool AutoBid = false;

protected:
    /// Works out the suggested bid, after which the table shows the deal.
    virtual void StartProphecy();

    virtual void BidTurn();
    virtual void BotBidTurn();
    virtual void NextBidTurn();
    virtual void GameStart();

    virtual void DiscardTurn();
    virtual void DoDiscardTurn(const CardList& ava);
    virtual void BotDiscardTurn(const CardList& ava);
    virtual void ShowDiscard();
    virtual void OnAutoDiscard();
    virtual void NextDiscardTurn();

    virtual void DiscardTurnEnd();
    /// Returns the first seat with the best score above 0, or 0.
    virtual int CalculateScore();
    /// The GameRoundResultFormType of a deal that is not the last.
    virtual int RoundEndFormType() const;

    /// The step runs after the delay unless the deal has ended by then.
    void After(float seconds, std::function<void()> step);
    static int DealsPerGame();
    bool IsLastTrick() const { return mTurnCount == kHandSize - 1; }

    PerSeat<PlayerData> mPlayerDataList;
    std::vector<int> mBotOfflineList;

private:
    void ClearDeal();
    void CloseScoreSheets();
    void ShowScoreSheet();

    bool IsAwaited(int chair) const;
    CardList LegalCards() const;
    void OfferTurn(int chair);
    void PromptHuman(const CardList& ava);
    void IsBigSpades(int card) const;
    void FinishTrick();
    void RecheckAutoDiscard(float seconds);

    Engine::Scope mDeal;
    GameMode mMode = GameMode::None;
    GameState mGameState = GameState::GS_None;
    int mRound = 0;
    ScoreSheet mRoundScore{};

    std::vector<HandCards> mHandCards;
    std::vector<HandCards> mProphecyHandCards;
    std::set<int> mCardRecord;
    int mPlayCardIdx = 0;
    int mBidIdx = 0;
    int mDiscardIdx = 0;
    int mTurnCount = 0;
    PerSeat<int> mTurnBids{};
    PerSeat<int> mTurnScore{};

    std::vector<int> mTabCards;
    /// The seat that played each card of the trick.
    std::map<int, int> mTabDic;
    /// For each trick, the seats that have played in it.
    std::array<PerSeat<bool>, kHandSize> mPlayDisCards{};
    bool mIsCardInFlight = false;
    bool mIsCollecting = false;

    CardState mDiscardState = CardState::None;
    bool mAutoDiscard = false;
    bool mIsDoSetAutoDiscard = false;
};

}  // namespace KF::Main
