/*
 * Turns presses on a hand card into a drag, a shake or a request to play it. SetData readies the
 * node for a card, and the state set by SetDiscardState decides whether a press drags or shakes.
 * mStartDragPos marks a drag in progress: OnPointerDown sets it, OnDrag and OnPointerUp do nothing
 * without it, and a change of state clears it. AskToPlay only sends the event and leaves the card
 * where it was pulled to.
 */
#include "game/cardgame/screens/CardNode.h"

#include <algorithm>

#include "engine/animation/Tweens.h"
#include "engine/core/Device.h"
#include "engine/ui/canvas/ScreenSpace.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/input/PointerRelay.h"
#include "framework/ui/UIUtils.h"
#include "game/Constant.h"
#include "game/cardgame/GameService.h"
#include "game/cardgame/rules/CardLogicService.h"

namespace KF::Main {

using namespace Engine;

namespace {

constexpr float kUnplayableDrop = 50;
constexpr float kPullToPlay = 100;

struct ShakeSwing {
    float degrees;
    float seconds;
};
// The swings alternate in direction and shrink, and the last one ends at 0 degrees, so the card
// comes to rest upright after 0.56 seconds.
constexpr ShakeSwing kShakeSwings[] = {{10, 0.1f}, {-8, 0.14f}, {6, 0.12f}, {-4, 0.1f},
                                       {2, 0.06f}, {-1, 0.03f}, {0, 0.01f}};

}  // namespace

// mCardInitPos is read through mImgCard, so the header must go on declaring mImgCard before it.
CardNode::CardNode(Node& tf)
    : ItemRender(tf),
      SizeDelta(tf.At("ImgCard").GetRect().Size()),
      mImgCard(tf.At<Image>("ImgCard")),
      mCardInitPos(mImgCard->GetTransform().LocalPosition()) {}

void CardNode::SetData(int num) {
    mValue = num;
    OnDisable();
    // Also kills a running lift, which would otherwise go on moving the card after its position is
    // reset below.
    ShowState(CardStateType::None);
    mImgCard->GetTransform().SetLocalPosition(mCardInitPos);
    mImgCard->SetColor(Color::White());
    InitEventTrigger();
    UIUtils::ReplaceImageInAtlas(mImgCard, CardLogicService::GetCardImgUrl(num));
}

void CardNode::OnDisable() {
    mShakingSeq.Kill();
    // A shake that is cut short leaves the card tilted.
    mImgCard->GetTransform().SetLocalEulerAngles({});
}

void CardNode::SetDiscardState(CardStateType discard) {
    ShowState(discard);
    const float drop = discard == CardStateType::NoCanPlayCards ? kUnplayableDrop : 0;
    mLift = Tweens::MoveLocal(mImgCard->GetNode(), {mCardInitPos.x, mCardInitPos.y - drop, 0}, 0.1f);
}

void CardNode::ShowState(CardStateType state) {
    mState = state;
    mLift.Kill();
    mStartDragPos.reset();
    ResetEndDragPos();
    mImgCard->GetNode().At("ImgPlayable").SetActive(state == CardStateType::CanPlayCards);
    mImgCard->GetNode().At("ImgShade").SetActive(state == CardStateType::NoCanPlayCards);
}

Vec2 CardNode::EndDragPos() const {
    return mImgCard->GetTransform().Position();
}

void CardNode::InitEventTrigger() {
    // SetData comes here for each new card, so the handlers are connected only the first time;
    // otherwise one press would be handled several times.
    if (!mEventTrigger) {
        mEventTrigger = GetNode().Require<PointerRelay>();
        mEventTrigger->Pressed().Connect(this, &CardNode::OnPointerDown);
        mEventTrigger->Dragged().Connect(this, &CardNode::OnDrag);
        mEventTrigger->Released().Connect(this, &CardNode::OnPointerUp);
    }
    mEventTrigger->SetEnabled(true);
}

void CardNode::OnPointerDown(const PointerEvent& data) {
    if (GameService::Instance().NotCanHandCard()) return;
    if (!Discard()) return Shake();
    // Finishes a lift that is still running, so that the start position is the card's resting
    // place and not a point on the way.
    mLift.Complete();
    mStartDragPos = Vec2(mImgCard->GetTransform().LocalPosition());
    OnDrag(data);
}

// The card's lower edge follows the pointer.
void CardNode::OnDrag(const PointerEvent& data) {
    if (GameService::Instance().NotCanHandCard() || !mStartDragPos) return;
    const std::optional<Vec2> pointer = ScreenSpace::ToLocal(GetNode(), data.position);
    if (!pointer) return;

    Vec3 position = mImgCard->GetTransform().LocalPosition();
    // Fixed once for each pull, before the card first moves: a card resting at 0 is played at 100.
    if (!mDragY) mDragY = position.y + kPullToPlay;
    // The card never goes below its start. With a height of 200 and a start of 0, a pointer at
    // -150 gives -50 and the card stays at 0; a pointer at 20 gives 120, which is past the mark of
    // 100.
    position.y = std::max(pointer->y + SizeDelta.y / 2, mStartDragPos->y);
    mImgCard->GetTransform().SetLocalPosition(position);
    // This clears mStartDragPos, so the rest of the same press, its release included, does not ask
    // again.
    if (position.y >= *mDragY) AskToPlay();
}

void CardNode::OnPointerUp(const PointerEvent& data) {
    if (GameService::Instance().NotCanHandCard() || !mStartDragPos) return;
    const int bottomEighth = Screen::Height() / 8;
    if (data.position.y >= static_cast<float>(bottomEighth)) return AskToPlay();
    mImgCard->GetTransform().SetLocalPosition({*mStartDragPos, 0});
    mStartDragPos.reset();
    ResetEndDragPos();
}

void CardNode::AskToPlay() {
    mStartDragPos.reset();
    ResetEndDragPos();
    PushGameEvent(Notification::GameDiscard, mValue);
}

void CardNode::Shake() {
    if (mShakingSeq.IsPlaying()) return;
    mShakingSeq = Tweens::NewSequence(this);
    for (const auto [degrees, seconds] : kShakeSwings) {
        mShakingSeq.Append(Tweens::RotateLocal(mImgCard->GetNode(), {0, 0, degrees}, seconds));
    }
}

}  // namespace KF::Main
