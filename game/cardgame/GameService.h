#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/time/Routine.h"
#include "framework/core/KFInstance.h"
#include "game/cardgame/GameBase.h"

namespace KF::Main {

class GameTableEntity;

/// Why the current game's first deal was kinder than usual, if it was. `None` between games.
enum class GetGoodCard { None, Default, NewGamePlayer, NextDayGamePlayer, RecordFail, ContinuousTry, Quit };

/// A seat's total over the deals so far.
struct PlayerScoreRankData {
    int Player = 0;
    float Score = 0;
};

/// The screens' way to the current game, with its totals and ranks, the suggested bid, and the counters that steer the
/// dealing and the ads. Nothing here is stored between runs.
class GameService : public KFInstance<GameService> {
public:
    /// The room of the daily challenge.
    static constexpr int DailyChallengeId = 100;
    static constexpr int OnlineMode = static_cast<int>(GameMode::GM_Online);

    void InitData() override;
    void OnEnter(std::shared_ptr<GameBase> game);
    void SetRoomId(int id) { RoomId = id; }

    /// Never missing: before the first game it is an idle one of mode `None`, and after a game it is that game, ended.
    GameBase& CurGame() { return *mCurGame; }
    const GameBase& CurGame() const { return *mCurGame; }

    void InitPlayerInfo() { mCurGame->InitPlayerInfo(); }
    void CreateHandCards() { mCurGame->CreateHandCards(); }
    void BidStart() { mCurGame->BidStart(); }
    /// False when the game did not take the bid.
    bool Bid(int chair, int bid) { return mCurGame->Bid(chair, bid); }
    /// False when the game did not take the card.
    bool SelfDiscard(int card) { return mCurGame->Discard(ChairID::Down, card); }
    bool AutoDiscard() const { return mCurGame->AutoDiscard(); }
    void SetAutoDiscard(bool autoDiscard) { mCurGame->SetAutoDiscard(autoDiscard); }

    GameMode Mode() const { return mCurGame->Mode(); }
    GameState GetGameState() const { return mCurGame->GetGameState(); }
    int Round() const { return mCurGame->Round(); }
    int Turn() const { return mCurGame->Turn(); }
    int DiscardIdx() const { return mCurGame->DiscardIdx(); }
    int GetDiscardIdx() const { return DiscardIdx(); }
    int PlayCardIdx() const { return mCurGame->PlayCardIdx(); }
    const ScoreSheet& RoundScore() const { return mCurGame->RoundScore(); }
    const PerSeat<PlayerData>& PlayerDataList() const { return mCurGame->PlayerDataList(); }
    const std::vector<HandCards>& GetProphecyHandCards() const { return mCurGame->ProphecyHandCards(); }
    std::vector<int> GetTabCards() const { return mCurGame->TabCards(); }
    int GetTabCardsCount() const { return static_cast<int>(mCurGame->TabCards().size()); }
    const std::set<int>& CardRecord() const { return mCurGame->CardRecord(); }
    bool HasCardRecord(int card) const { return CardRecord().contains(card); }
    /// Null, with an error in the log, when the seat has no hand.
    const HandCards* GetHandCards(int chair) const;
    /// True while the human's cards are played for them: by automatic play, or because only one is left.
    bool NotCanHandCard() const;
    bool IsGameing() const;
    /// The seconds that an online seat has for its turn.
    int GetCurPutCardTimeByOnline() const;

    /// Where the human let go of the card being played; its flight starts there.
    Engine::Vec2 SelfDiscardPos() const { return mSelfDiscardPos; }
    void SetSelfDiscardPos(Engine::Vec2 position) { mSelfDiscardPos = position; }

    void ResetGameData();
    /// Adds up the totals from the current game's deals.
    void CalculateScore();
    /// From 1; 0 before the first deal. Of two equal totals, the one that was ahead stays ahead.
    int GetPlayerRank(int seat);
    /// The human's score in the deal before this one, or 0.
    float GetMyLastRoundScore() const;
    static std::string GetCoinIconPathByScore(float score);
    static std::string GetExpIconPathByScore(float score);

    /// Plays the hands out by the computer's rules, a trick a frame, and then has the table show the deal.
    void ProphecyBid(std::vector<HandCards> hands, int discardIdx, int myDiscardIdx);
    /// The bid that the bid screen proposes.
    int GetCurProphecyBid() const;

    /// Games in a row that the human finished third or fourth.
    int RecordFailCount() const { return mRecordFailCount; }
    /// Takes the human's place in a finished game, counted from 0.
    void SetRecordFailCount(int ranking);
    void ResetRecordFailCount() { mRecordFailCount = 0; }
    /// 0 clears the counter; any other value adds one.
    void SetContinuousTryGame(int count);
    /// 0 clears the counter; any other value adds one. Pushes Esc_Game.
    void SetQuitGameCount(int count);
    void SetGameEndCount();
    bool CanShowRoundEndAd() const;

    int RoomId = 0;
    /// The deals of the next game where the daily challenge sets them, else 0.
    int OverrideRoundNumPerGame = 0;
    /// The table knows where won tricks fly to.
    bool IsSetTurnEndPos = false;
    /// The record of played cards is available.
    bool IsCardRecord = false;
    bool ShowBanner = false;
    Engine::Handle<Main::GameTableEntity> GameTableEntity;

    /// In the order of the last ranking.
    std::vector<PlayerScoreRankData> PlayersAllScore;
    /// The tricks that the human's hand took in the simulation.
    int CurProphecyBid = 0;

    Main::GetGoodCard GetGoodCard = Main::GetGoodCard::None;
    int ContinuousTryGameCount = 0;
    int QuitGameCount = 0;
    /// Local games begun, games of any mode begun, and the current game's deals, as the ad rules count them.
    int LocalGameEndCount = 0;
    int GameCount = 0;
    int RoundCount = 0;

private:
    Engine::Routine DoProphecyBid(std::vector<HandCards> hands, int discardIdx, int myDiscardIdx);

    std::shared_ptr<GameBase> mCurGame = std::make_shared<GameBase>();
    Engine::Vec2 mSelfDiscardPos;
    Engine::RoutineHandle mDoProphecyBidStartRoutine;
    bool mIsDirtyRank = false;
    int mRecordFailCount = 0;
    int mGameRound5 = 0;
    int mGameRound3 = 0;
};

}  // namespace KF::Main
