/*
 * Plays a roll that was decided beforehand and settles it once. DoAni stores the roll and starts
 * the tray's animation, whose events then drive the rest: the throw, the win effect and the end.
 * At the end the roll is settled, a win sends coins flying, and after a pause the form is
 * refreshed and the tray goes idle. The delayed steps share one scope, so that resetting it
 * cancels what is still to come.
 */
#include "game/forms/dice/Zedi7ResultNode.h"

#include "engine/animation/Tweens.h"
#include "engine/fields/Fields.h"
#include "framework/core/KFNotification.h"
#include "framework/core/math/KFMath.h"
#include "game/Constant.h"
#include "game/forms/dice/Zedi7Form.h"
#include "game/services/player/PlayerService.h"
#include "game/services/rewards/AssetEffectManager.h"
#include "game/shell/SoundExtension.h"

namespace KF::Main {

using namespace Engine;

namespace {

constexpr char kDiceStep[] = "Step";
constexpr int kDiceStepIdle = 0;
constexpr int kDiceStepWin = 1;
constexpr int kDiceStepLoss = 2;

constexpr float kSlowDieSpeed = 0.85f;
constexpr float kDieAppearSeconds = 0.05f;
constexpr float kDieTumbleSeconds = 2;
constexpr float kDiceResultSeconds = 1.2f;

void AnnounceDiceGold() {
    KFNotification::Push(nullptr, Notification::EventId_PlayerInfo, Notification::Player_RefreshGold);
}

}  // namespace

ENGINE_COMPONENT(Zedi7ResultNode);

void Zedi7ResultNode::OnCreate() {
    Anim->eventReached.Connect(this, &Zedi7ResultNode::OnAnimationEvent);
}

void Zedi7ResultNode::Init() {
    // The pending steps go first, or a late one could still act on a die after it has been hidden.
    // The unsettled flag is left alone, so going idle does not drop a payout.
    mWhilePlaying.Reset();
    Zedi7Form->UIParticle->SetActive(false);
    for (const Handle<ClipPlayer>& die : {Roll1, Roll2}) {
        die->Stop();
        die->GetNode().SetActive(false);
    }
    Anim->SetInteger(kDiceStep, kDiceStepIdle);
}

void Zedi7ResultNode::DoAni(int number1, int number2, int coins, bool isWin) {
    mNumber1 = number1;
    mNumber2 = number2;
    mCoins = coins;
    mIsWin = isWin;
    // Set with the numbers and coins already in place, because Settle reads them as soon as it
    // finds this flag.
    mIsUnsettled = true;
    WinLabel->SetText(std::to_string(number1 + number2));
    LoseLabel->SetText(std::to_string(number1 + number2));
    WinCoinLabel->SetText(std::to_string(coins));
    WinNode->SetActive(isWin);
    LoseNode->SetActive(!isWin);
    // This only sets the animation going. The dice are thrown when it raises its "Roll" event.
    isWin ? PlayWinAnim() : PlayLoseAnim();
}

void Zedi7ResultNode::PlayWinAnim() {
    Anim->SetInteger(kDiceStep, kDiceStepWin);
}

void Zedi7ResultNode::PlayLoseAnim() {
    Anim->SetInteger(kDiceStep, kDiceStepLoss);
}

void Zedi7ResultNode::OnAnimationEvent(const std::string& eventName) {
    if (eventName == "Roll") {
        ThrowDice();
    } else if (eventName == "ShowEffect") {
        SoundExtension::PlaySound(SoundId::kDiceWin);
        Zedi7Form->UIParticle->SetActive(true);
    } else if (eventName == "WinEnd" || eventName == "LoseEnd") {
        DoDiceRoll();
    }
}

void Zedi7ResultNode::ThrowDice() {
    SoundExtension::PlaySound(SoundId::kDiceThrow);
    Throw(*Roll1, *Pos1, mNumber1);
    Throw(*Roll2, *Pos2, mNumber2);
    // A number from 1 to 100 is odd half the time, so either die is as likely to be the slower
    // one. The differing speeds keep them from tumbling in step.
    const bool isFirstSlower = KFMath::RandomRange(1, 101) % 2 == 1;
    Roll1->SetSpeed(isFirstSlower ? kSlowDieSpeed : 1);
    Roll2->SetSpeed(isFirstSlower ? 1 : kSlowDieSpeed);
}

void Zedi7ResultNode::Throw(ClipPlayer& die, const Node& restingPlace, int face) {
    die.GetNode().SetActive(true);
    // At zero scale the die is unseen while it is moved and its clip starts; it appears 0.05
    // seconds later.
    die.GetTransform().SetLocalScale(Vec3(0));
    // One value serves both axes, so the die is shifted along a diagonal: 7 moves it by (7, 7).
    const float scatter = KFMath::RandomFloatRange(-20, 21);
    die.GetTransform().SetLocalPosition(restingPlace.GetTransform().LocalPosition() + Vec3(scatter, scatter, 0));
    die.Play("diceroll");
    After(kDieAppearSeconds, [&die] { die.GetTransform().SetLocalScale(Vec3(1)); });
    // The tumble gives way to the clip of the drawn face, named with a leading zero: a 4 plays
    // "04".
    After(kDieTumbleSeconds, [&die, face] { die.Play("0" + std::to_string(face)); });
}

void Zedi7ResultNode::DoDiceRoll() {
    // Settled before the pause, so a player who leaves during it, which cancels the step below,
    // still has the result recorded.
    Settle();
    if (mIsWin) {
        AnnounceDiceGold();
        FlyCoins();
    }
    After(kDiceResultSeconds, [this] {
        Zedi7Form->DoAnimEnd();
        Zedi7Form->ReloadResultView();
        Init();
    });
}

void Zedi7ResultNode::Settle() {
    // The flag is cleared as it is read, so a second call for the same roll pays and records
    // nothing.
    if (!std::exchange(mIsUnsettled, false)) return;
    PlayerService& player = PlayerService::Instance();
    // The coins include the stake taken by Roll. A stake of 100 on small brings 200, a gain of
    // 100.
    if (mIsWin) player.AddGold(mCoins, true, false);
    // This saves the record, and so the gold with it.
    player.AddZedi7Result(mNumber1 + mNumber2);
}

void Zedi7ResultNode::FlyCoins() {
    AssetEffectManager::Instance().ShowAssetEffect({AssetEffectType::Gold, mCoins, 0, AnnounceDiceGold,
                                                    WinCoinLabel->GetTransform().Position(),
                                                    Zedi7Form->CoinIcon->GetTransform().Position(), false, false});
}

// Runs on real time, so the game's time scale does not stretch it. Init and OnDisable cancel it
// through the scope.
void Zedi7ResultNode::After(float realSeconds, std::function<void()> step) {
    Tweens::Delay(mWhilePlaying, realSeconds, std::move(step)).SetRealTime();
}

void Zedi7ResultNode::ListFields(Fields& fields) {
    fields("Zedi7Form", Zedi7Form);
    fields("WinNode", WinNode);
    fields("LoseNode", LoseNode);
    fields("WinLabel", WinLabel);
    fields("LoseLabel", LoseLabel);
    fields("WinCoinLabel", WinCoinLabel);
    fields("Anim", Anim);
    fields("Roll1", Roll1);
    fields("Roll2", Roll2);
    fields("Pos1", Pos1);
    fields("Pos2", Pos2);
}

}  // namespace KF::Main
