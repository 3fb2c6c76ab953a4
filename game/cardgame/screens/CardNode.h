#pragma once

#include <optional>

#include "engine/animation/Tween.h"
#include "game/cardgame/rules/Card.h"
#include "game/shell/ItemRender.h"

namespace Engine {
class Image;
class PointerRelay;
struct PointerEvent;
}  // namespace Engine

namespace KF::Main {

/// One card of the human's hand. A playable one asks to be played, with GameDiscard, when it is pulled up or let go
/// above the bottom eighth of the screen; any other shakes when it is pressed.
class CardNode : public ItemRender {
public:
    explicit CardNode(Engine::Node& tf);

    using ItemRender::SetData;
    void SetData(int num);
    /// Raises or lowers the card, and gives it the rim or the shade.
    void SetDiscardState(CardStateType discard);
    /// Takes a card that was pulled up back into the hand.
    void PutBack() { SetDiscardState(mState); }
    void ResetEndDragPos() { mDragY.reset(); }
    void InitEventTrigger();
    void OnDisable() override;

    int Value() const { return mValue; }
    void SetValue(int value) { mValue = value; }
    bool Discard() const { return mState == CardStateType::CanPlayCards; }
    Engine::Image& ImgCard() const { return *mImgCard; }
    /// Where the card is in the world.
    Engine::Vec2 EndDragPos() const;

    const Engine::Vec2 SizeDelta;

private:
    void OnPointerDown(const Engine::PointerEvent& data);
    void OnDrag(const Engine::PointerEvent& data);
    void OnPointerUp(const Engine::PointerEvent& data);
    void ShowState(CardStateType state);
    void AskToPlay();
    void Shake();

    Engine::Handle<Engine::Image> mImgCard;
    Engine::Handle<Engine::PointerRelay> mEventTrigger;
    int mValue = 0;
    CardStateType mState = CardStateType::None;
    Engine::Vec3 mCardInitPos;
    Engine::Tween mLift;
    Engine::Sequence mShakingSeq;

    /// Only while a press that began on the playable card lasts.
    std::optional<Engine::Vec2> mStartDragPos;
    /// The height at which the card being pulled is played.
    std::optional<float> mDragY;
};

}  // namespace KF::Main
