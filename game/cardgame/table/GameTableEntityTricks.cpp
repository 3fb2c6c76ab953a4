/*
 * Animates the trick: a played card flies from its seat to its resting place, the winning card is
 * enlarged and lit, and the four cards then fly off together to the winner's point. The game is
 * answered from the completion callbacks, so play moves on when an animation ends and not when it
 * is asked for. The flight of the challenge's marker answers through a callback of its own.
 */
#include "engine/animation/Tweens.h"
#include "engine/render/Camera.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/GameEntryBase.h"
#include "framework/ui/UIUtils.h"
#include "game/cardgame/GameService.h"
#include "game/cardgame/rules/CardLogicService.h"
#include "game/cardgame/table/GameTableEntity.h"
#include "game/shell/SoundExtension.h"

namespace KF::Main {

using namespace Engine;

namespace {

constexpr float kTrickStepSeconds = 0.2f;

}  // namespace

void GameTableEntity::SetCardData(int chair, int num) {
    SpriteRenderer& card = *mCards.at(chair);
    mNodeCards->SetActive(true);
    UIUtils::ReplaceSpriteRendererInAtlas(card, CardLogicService::GetCardImgUrl(num));
    card.GetNode().SetActive(true);
    // Counts up through the game, so a later card covers the earlier ones and the fans, whose
    // orders lie below 0.
    card.SetSortingOrder(zIndex++);

    PlaceAtStart(chair);
    Tweens::MoveLocal(card.GetNode(), mEndPos[chair], kTrickStepSeconds).SetOwner(mUntilReset).OnComplete([chair] {
        GameService::Instance().CurGame().DiscardAniEnd(chair);
    });
    TakeFromFan(chair);
}

void GameTableEntity::PlaceAtStart(int chair) {
    Transform& card = mCards[chair]->GetTransform();
    if (chair != ChairID::Down) return card.SetLocalPosition(mStartPos[chair]);

    // The discard point belongs to the UI camera's world, so it goes by way of the screen to reach
    // the main camera's.
    const Vec3 onScreen = GameEntryBase::UICamera->WorldToScreenPoint({GameService::Instance().SelfDiscardPos(), 0});
    const Vec3 inWorld = GameEntryBase::MainCamera->ScreenToWorldPoint(onScreen);
    card.SetPosition({Vec2(mNodeCards->GetTransform().InverseTransformPoint(inWorld)), card.Position().z});
}

void GameTableEntity::ClearTabCard(int chair) {
    mTfLight.at(chair)->GetNode().SetActive(true);
    mTfLight[chair]->SetSortingOrder(zIndex);
    mCards[chair]->SetSortingOrder(zIndex++);
    Tweens::Scale(mCards[chair]->GetNode(), 1.1f, kTrickStepSeconds).SetOwner(mUntilReset).OnComplete([this, chair] {
        CollectTrick(chair);
    });
}

void GameTableEntity::CollectTrick(int chair) {
    SoundExtension::PlaySound(chair == ChairID::Down ? SoundId::kTrickWon : SoundId::kTrickLost);
    const Sequence flight = Tweens::NewSequence(mUntilReset);
    for (const SpriteRef& card : mCards) {
        flight.Join(Tweens::Move(card->GetNode(), mTurnEndPos[chair], kTrickStepSeconds));
    }
    flight.OnComplete([this, chair] {
        mCards[chair]->GetTransform().SetLocalScale(PlayedCardScale());
        mTfLight[chair]->GetNode().SetActive(false);
        SetAllCardVisible(false);
        // Comes last, because a card played from within this call would otherwise be hidden again
        // by the steps above.
        GameService::Instance().CurGame().ClearTabCard();
    });
}

void GameTableEntity::PlaySuper8Aim(Image& image, const Node& text, std::function<void()> callback) {
    Node& marker = image.GetNode();
    // Remembered so that OnReset can hide the marker when it stops the flight halfway.
    mFlyingMarker = marker;
    image.SetAlpha(0);
    marker.GetTransform().SetPosition(mUI8Bid1->GetTransform().Position());
    marker.GetTransform().SetLocalScale({0.5f, 0.5f, 0});

    // Read once at the start: the flight takes 1.9 seconds in all and does not follow the text if
    // that moves.
    const Vec3 target = text.GetTransform().Position() - Vec3(0.05f, 0.05f, 0);
    Tweens::NewSequence(mUntilReset)
        .Append(Tweens::Scale(marker, {2, 2, 0}, 0.8f).SetEase(Ease::InQuint))
        .Join(Tweens::Fade(image, 1, 0.8f).SetEase(Ease::InQuint))
        .AppendInterval(0.1f)
        .Append(Tweens::Scale(marker, {0.2f, 0.2f, 0}, 1).SetEase(Ease::InQuint))
        .Join(Tweens::Move(marker, target, 1).SetEase(Ease::InQuint))
        .OnComplete([this, callback = std::move(callback)] {
            // Done before the callback, which can then start another flight without having its
            // marker hidden here.
            HideMarkerFlight();
            if (callback) callback();
        });
}

void GameTableEntity::HideMarkerFlight() {
    if (mFlyingMarker) mFlyingMarker->GetTransform().SetLocalScale({});
    mFlyingMarker = nullptr;
}

}  // namespace KF::Main
