#pragma once

#include "engine/animation/clips/ClipPlayer.h"
#include "engine/text/Text.h"

namespace KF::Main {

class Zedi7Form;

/// Plays a roll whose outcome is known, and at its end records the sum and pays a win.
class Zedi7ResultNode : public Engine::Component {
public:
    /// Back to the idle tray.
    void Init();
    void DoAni(int number1, int number2, int coins, bool isWin);
    /// Records and pays the roll that is playing, unless that has been done. It does not announce the gold.
    void Settle();

    void ListFields(Engine::Fields& fields) override;

protected:
    void OnCreate() override;
    void OnDisable() override { mWhilePlaying.Reset(); }

private:
    void PlayWinAnim();
    void PlayLoseAnim();
    void OnAnimationEvent(const std::string& eventName);
    void ThrowDice();
    void Throw(Engine::ClipPlayer& die, const Engine::Node& restingPlace, int face);
    void DoDiceRoll();
    void FlyCoins();
    void After(float realSeconds, std::function<void()> step);

    Engine::Handle<Main::Zedi7Form> Zedi7Form;
    Engine::Handle<Engine::Node> WinNode;
    Engine::Handle<Engine::Node> LoseNode;
    Engine::Handle<Engine::Text> WinLabel;
    Engine::Handle<Engine::Text> LoseLabel;
    Engine::Handle<Engine::Text> WinCoinLabel;
    Engine::Handle<Engine::ClipPlayer> Anim;
    /// The two dice, and their resting places.
    Engine::Handle<Engine::ClipPlayer> Roll1;
    Engine::Handle<Engine::ClipPlayer> Roll2;
    Engine::Handle<Engine::Node> Pos1;
    Engine::Handle<Engine::Node> Pos2;

    int mNumber1 = 0;
    int mNumber2 = 0;
    int mCoins = 0;
    bool mIsWin = false;
    bool mIsUnsettled = false;
    Engine::Scope mWhilePlaying;
};

}  // namespace KF::Main
