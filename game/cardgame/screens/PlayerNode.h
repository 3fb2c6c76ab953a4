#pragma once

#include <optional>

#include "engine/animation/Tween.h"
#include "game/cardgame/PlayerData.h"
#include "game/shell/ItemRender.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace KF::Main {

/// One seat on the game screen: head, name, crown, tricks and bid, and the turn light, which counts down in an online
/// game. It stays hidden until the seat bids.
class PlayerNode : public ItemRender {
public:
    explicit PlayerNode(Engine::Node& tf);

    using ItemRender::SetData;
    void SetData(const PlayerData& pData, int seat);
    /// Ranks 1 to 3 wear a crown.
    void ReloadRank(int rank);
    void SetBid(int bid);
    void RefreshScore(int score);
    void Super8RefreshScoreByColor();
    void Super8RefreshScore();
    bool GetIsMaxScore() const { return mScore >= mBid; }

    /// `time` is the seconds after which a computer player acts, or 0.
    void ShowLight(bool visible, float time = 0);
    /// Fits the bubble to its hint.
    void ReloadViewLocal();
    /// Marks the name of a player who has dropped out.
    void ReloadGameBotOffline();
    void OnDisable() override;

    Engine::Handle<Engine::Node> HeadNode;
    Engine::Handle<Engine::Image> Icon;
    Engine::Handle<Engine::Text> HintText;
    Engine::Handle<Engine::Node> TextBg;

private:
    void ShowName(const std::string& name);
    /// A plate that stands beside the head grows away from it for a long name, and takes the hint along.
    void FitPlateToName();
    /// Switching them off and on has them laid out afresh.
    void SetNameNodesActive(bool active);
    Engine::Routine RemeasureName();
    Engine::Routine MarkNameAsBot();
    void ShowHint(const std::string& hint);
    void PulseLight();
    void StartCountdown(float time);
    void ShowCountdownRing(bool visible);
    void StopCountdown();
    Engine::Routine Countdown();

    Engine::Handle<Engine::Node> mImgScoreBg;
    Engine::Handle<Engine::Text> mTextScore;
    /// The crown of the bottom and top seats, and of those at the sides.
    Engine::Handle<Engine::Image> mHuangGuang;
    Engine::Handle<Engine::Image> mHuangGuang2;
    /// A seat may lack either.
    Engine::Handle<Engine::Text> mTextName;
    Engine::Handle<Engine::Text> mTextName2;
    Engine::Handle<Engine::Node> mImgLight;
    Engine::Handle<Engine::Node> mImgPlateLight;
    Engine::Handle<Engine::Image> mImgCountdown;

    /// What moves with the plate, and where the layout put it for a short name.
    struct Placed {
        Engine::Handle<Engine::Node> node;
        Engine::Vec2 position;
        float width = 0;
    };
    static Placed AsLaidOut(Engine::Node& node);
    Placed mPlate;
    std::vector<Placed> mNames;
    Placed mScoreText;
    Placed mHint;

    int mSeat = 0;
    std::optional<PlayerData> mPlayData;
    int mScore = 0;
    int mBid = 0;
    /// The name has been measured again since SetData.
    bool mUpdateNameSize = false;
    Engine::Sequence mSequence;

    Engine::RoutineHandle mCountdownRoutine;
    float mCountdown = 0;
    float mMaxCountdown = 0;
    /// The seconds left at which the countdown stops by itself; at 0 it runs out.
    float mCountdownTime = 0;
};

}  // namespace KF::Main
