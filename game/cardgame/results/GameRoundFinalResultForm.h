#pragma once

#include "engine/ui/controls/Slider.h"
#include "game/cardgame/results/GameRoundResultForm.h"
#include "game/forms/common/AdLock.h"

namespace KF::Main {

struct RewardData;

/// The sheet at the end of a game. It ranks the seats, pays the human by place and room, and leads to a new game or
/// home.
class GameRoundFinalResultForm : public GameRoundResultForm {
public:
    void ListFields(Engine::Fields& fields) override;

protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    /// Leads home.
    void OnBtnClose() override;

private:
    static bool IsChallengeRoom();

    void FindPlayerPanel();
    static void ReportOpening();
    void OnNotification(const KFEventArgs& event);
    void RefreshExp();
    void RefreshGold();
    void OnNewGame();
    void OnRetryChallenge();
    /// True when it opened the rating form.
    bool AskForRating() const;

    // GameRoundFinalResultFormReward.cpp
    void RefreshScore();
    void ShowPlaces(const PerSeat<int>& order, int rank);
    std::shared_ptr<RewardData> MakeReward(int rank);
    /// Shows an amount and adds it to the reward, unless it is nothing.
    void AddPrize(RewardData& reward, int kind, int amount, Engine::Text& label) const;
    void ShowRewardIcons();
    static void ReportSettlement(int rank);
    static void CountGame(int rank, float total);
    void CountChallenge() const;

    Engine::Handle<Engine::Text> Level;
    Engine::Handle<Engine::Slider> ExpSlider;
    Engine::Handle<Engine::Text> ExpText;
    Engine::Handle<Engine::Text> Gold;
    Engine::Handle<Engine::Node> GoldIcon;
    Engine::Handle<Engine::Image> GoldImage;
    Engine::Handle<Engine::Image> ExpImage;
    Engine::Handle<Engine::Text> RewardGold;
    Engine::Handle<Engine::Text> RewardExp;
    PerSeat<Engine::Handle<Engine::Image>> RankMark;
    int mWinner = 0;
    Engine::Handle<Engine::Image> PlayerIcon;
    Engine::Handle<Engine::Button> NewGameButton;
    Engine::Handle<Engine::Button> RetryChallengeButton;
    Engine::Handle<Engine::Button> HomeButton;
    Main::AdLock AdLock;
};

}  // namespace KF::Main
