/*
 * Plays the deal and looks after the fans of card backs. DealCards is a routine that goes step by
 * step: the deck slides off the screen on the dealer's side, the backs fly one by one to four
 * piles, and the piles are squared and opened into fans before the game is told. The deal node
 * stays where it slid to, so the piles are found through PileOf, which makes up for the slide.
 * Later, TakeFromFan removes a back for a card that is played.
 */
#include <algorithm>

#include "app/core/BaseComponent.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Random.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "framework/core/GameEntryBase.h"
#include "game/Constant.h"
#include "game/cardgame/GameService.h"
#include "game/cardgame/table/GameTableEntity.h"
#include "game/shell/SoundExtension.h"

namespace KF::Main {

using namespace Engine;

namespace {

constexpr float kDealSpeed = 1.5f;
constexpr float kBackFlightSeconds = 0.05f;
constexpr float kFanStepDegrees = 7.5f;

/// The turn that makes a card point from the seat to the middle of the table.
float SeatDegrees(int seat) {
    return 90.0f * static_cast<float>(seat);
}

Vec3 AboutZ(float degrees) {
    return {0, 0, degrees};
}

/// The deck is dealt from its last back to its first.
int SeatOfBack(int back, int dealer) {
    // With dealer 2, back 51 goes to seat 2, back 50 to seat 3 and back 49 to seat 0.
    return (dealer + kDeckSize - 1 - back) % kSeatCount;
}

/// A game that is paused, as behind an ad, stays so and takes up the speed when it resumes.
void SetSpeedKeepingPause(float speed) {
    App::BaseComponent& base = *GameEntryBase::Base;
    // Read before SetGameSpeed, which replaces the speed that this looks at.
    const bool isPaused = base.GameSpeed() <= 0;
    base.SetGameSpeed(speed);
    if (isPaused) base.PauseGame();
}

}  // namespace

Routine GameTableEntity::DealCards(int dealer) {
    mIsDealing = true;
    SetSpeedKeepingPause(kDealSpeed);
    zIndex = 0;
    GatherDeck();
    const Tween slide = SlideDeckTo(dealer);
    while (slide.IsActive()) co_await EndOfFrame();

    ScatterPile(dealer);
    co_await Seconds(0.05f);
    FlyBacks(dealer);
    while (!mTweenList.empty()) co_await EndOfFrame();
    SquarePiles(dealer);
    // Longer than the 0.2 seconds of squaring, so that no such tween still pulls at the backs when
    // OpenFan places them.
    co_await Seconds(0.6f);

    // The screen shows the human's own cards.
    for (int i = 0; i < kHandSize; ++i) mBackCards[i]->GetNode().SetActive(false);
    for (int seat = ChairID::Right; seat < kSeatCount; ++seat) OpenFan(seat);
    PushGameEvent(Notification::GameDealCardsEnd);
    EndDealSpeed();
}

void GameTableEntity::EndDealSpeed() {
    // The flag lets this act once per deal. OnReset calls it too, and with no deal under way the
    // speed must stay as it is.
    if (std::exchange(mIsDealing, false)) SetSpeedKeepingPause(1);
}

void GameTableEntity::GatherDeck() {
    for (const SpriteRef& back : mBackCards) {
        back->GetTransform().SetLocalEulerAngles({});
        back->GetTransform().SetLocalPosition({});
        back->GetTransform().SetLocalScale(Vec3(1));
        back->GetNode().SetActive(true);
    }
    // The same point as kDealNodeAtRest in GameTableEntity.cpp, from which PlaceSeats measures the
    // piles, so the two must change together.
    mNodeDealCards->GetTransform().SetLocalPosition({0, 0, 10});
    mNodeDealCards->SetActive(true);
}

Tween GameTableEntity::SlideDeckTo(int dealer) {
    constexpr PerSeat<Vec3> kOffScreen = {Vec3(0, -10, 0), Vec3(10, 0, 0), Vec3(0, 10, 0), Vec3(-10, 0, 0)};
    // The opposite of the slide: with dealer 1 the node moves by 10 along x, so a pile at x = 5
    // lies at -5 inside it.
    mEndPosPush = -kOffScreen.at(dealer);
    const Vec3 target = mNodeDealCards->GetTransform().LocalPosition() + kOffScreen[dealer];
    return Tweens::MoveLocal(*mNodeDealCards, target, 0.15f).SetDelay(0.15f).SetOwner(mUntilReset);
}

// Each back already lies along the seat that it will fly to.
void GameTableEntity::ScatterPile(int dealer) {
    const bool dealerAtSide = dealer % 2 == 1;
    for (int i = 0; i < kDeckSize; ++i) {
        int degrees = Random::Effects().Range(-10, 11);
        // Backs bound for the side seats get a quarter turn. With dealer 0, back 50 flies to seat
        // 1 and is turned, while back 51 flies to seat 0 and is not.
        if (!dealerAtSide && i % 2 == 0) degrees -= 90;
        if (dealerAtSide && i % 2 == 1) degrees += 90;
        Transform& back = mBackCards[i]->GetTransform();
        back.SetLocalEulerAngles(AboutZ(static_cast<float>(degrees)));
        back.SetLocalScale(PlayedCardScale());
        mBackCards[i]->SetSortingOrder(i - 199);
    }
}

void GameTableEntity::FlyBacks(int dealer) {
    const Sequence flight = Tweens::NewSequence(mUntilReset);
    for (int i = kDeckSize - 1; i >= 0; --i) {
        const Vec3 jitter(0.1f * Random::Effects().InsideUnitCircle(), 0);
        const Vec3 target = PileOf(SeatOfBack(i, dealer)) + jitter;
        flight.Append(Tweens::MoveLocal(mBackCards[i]->GetNode(), target, kBackFlightSeconds)).AppendCallback([] {
            SoundExtension::PlaySound(SoundId::kCardDeal);
        });
        // Set while the sequence is being built, ahead of the flights. Backs dealt later lie on
        // top: back 51 gets -51, back 0 gets 0.
        mBackCards[i]->SetSortingOrder(-i);
    }
    // Emptying the list is what lets DealCards go on.
    mTweenList.push_back(flight.OnComplete([this] { mTweenList.clear(); }));
}

void GameTableEntity::SquarePiles(int dealer) {
    for (int i = 0; i < kDeckSize; ++i) {
        const int seat = SeatOfBack(i, dealer);
        Node& back = mBackCards[i]->GetNode();
        Tweens::MoveLocal(back, PileOf(seat), 0.2f).SetOwner(mUntilReset);
        Tweens::RotateLocal(back, AboutZ(SeatDegrees(seat)), 0.1f, Turn::Full).SetOwner(mUntilReset);
        Tweens::Scale(back, 0.75f, 0.1f).SetOwner(mUntilReset);
    }
}

Vec3 GameTableEntity::FanArm(int seat) const {
    const Vec2 size = mNodeBackCard->Size();
    return {(seat == ChairID::Up ? -0.003f : -0.03f) * size.x, 0.3f * size.y, 0};
}

void GameTableEntity::OpenFan(int seat) {
    const Quat facing = FromEuler(AboutZ(SeatDegrees(seat)));
    for (int j = 0; j < kHandSize; ++j) {
        // From here a back belongs to a seat by its index, seat 1 having 13 to 25, and no longer
        // by SeatOfBack. It is therefore placed outright, whichever pile it lay on.
        SpriteRenderer& back = *mBackCards[seat * kHandSize + j];
        back.SetSortingOrder(-20 - j);
        back.GetTransform().SetLocalScale(Vec3(0.5f));
        back.GetTransform().SetLocalPosition(PileOf(seat) + facing * Vec3(FanArm(seat).x, 0, 0));
        back.GetTransform().SetLocalRotation(facing);
        MoveIntoFan(back.GetNode(), seat, (static_cast<float>(j) - 7.5f) * kFanStepDegrees, 0.3f);
    }
}

void GameTableEntity::TakeFromFan(int seat) {
    // The backs that remain after this one, provided that Turn() has not moved on yet. On turn 3
    // there are 9, spread from -30 to 30 degrees. The deal has hidden the human's backs, so the
    // loop skips them all.
    const int left = kHandSize - 1 - GameService::Instance().Turn();
    const int taken = Random::Effects().Range(0, left + 1);
    float degrees = -kFanStepDegrees / 2 * static_cast<float>(left - 1);
    int place = 0;
    for (int j = 0; j < kHandSize; ++j) {
        Node& back = mBackCards[seat * kHandSize + j]->GetNode();
        if (!back.IsActiveSelf()) continue;
        if (place++ == taken) {
            back.SetActive(false);
        } else {
            MoveIntoFan(back, seat, degrees, 0.5f);
            degrees += kFanStepDegrees;
        }
    }
}

// The angle is counted from the seat's own axis.
void GameTableEntity::MoveIntoFan(Node& back, int seat, float degrees, float seconds) {
    const Vec3 arm = FanArm(seat);
    // The cards turn about a point 0.3 of a card's height from the pile, towards the seat's edge
    // of the screen.
    const Vec3 pivot = PileOf(seat) - FromEuler(AboutZ(SeatDegrees(seat))) * Vec3(0, arm.y, 0);
    const Vec3 turn = AboutZ(SeatDegrees(seat) + degrees);
    Tweens::MoveLocal(back, pivot + FromEuler(turn) * arm, seconds).SetOwner(mUntilReset);
    Tweens::RotateLocal(back, turn, seconds).SetOwner(mUntilReset);
}

}  // namespace KF::Main
