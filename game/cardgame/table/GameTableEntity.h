#pragma once

#include <functional>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/core/Math.h"
#include "framework/core/scene/Entity.h"
#include "game/cardgame/rules/Card.h"

namespace Engine {
class Image;
class SpriteRenderer;
}  // namespace Engine

namespace KF {
class KFEventArgs;
}

namespace KF::Main {

/// The card table behind the forms: the cloth, the deal, the computer players' fans and the trick. It is shown once for
/// the whole run, acts on the table's events (GameEvents.h), and tells the game when each animation has ended.
class GameTableEntity : public Entity {
public:
    /// Widens the backdrop on a screen that is wider than 16:9.
    void AdaptBg();
    /// Where the tricks that a seat wins fly to.
    void SetTurnEndPos(int id, Engine::Vec3 screenPos);
    /// Lays the table out for a new game, with or without the top banner.
    void ReloadOpenGameForm();
    void RefreshBg();
    void RefreshCardIcon();

    /// Clears the table and ends every animation without an answer to the game.
    void OnReset();
    void SetAllCardVisible(bool visible);
    void SetCardData(int chair, int num);
    void ClearTabCard(int chair);
    /// Flies the image from the challenge's marker to the text. A reset ends the flight without the callback.
    void PlaySuper8Aim(Engine::Image& image, const Engine::Node& text, std::function<void()> callback);

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

private:
    using SpriteRef = Engine::Handle<Engine::SpriteRenderer>;

    void OnNotification(const KFEventArgs& event);
    void FindParts();
    void PlaceNodes();
    /// Makes the cloth fill the main camera's view.
    void FitCloth();
    /// The seats' points, which lie a little inside the screen's edges.
    void PlaceSeats();
    /// Lays the table out again as it would have been at the new size, and moves the fans along with their seats.
    void OnScreenResized();
    void MakeRoomForBanner();
    /// The top seat sits below the banner.
    void LowerTopSeat();
    void MoveFan(int seat, Engine::Vec3 offset);

    Engine::Routine DealCards(int dealer);
    void GatherDeck();
    Engine::Tween SlideDeckTo(int dealer);
    void ScatterPile(int dealer);
    void FlyBacks(int dealer);
    void SquarePiles(int dealer);
    void OpenFan(int seat);
    void TakeFromFan(int seat);
    void MoveIntoFan(Engine::Node& back, int seat, float degrees, float seconds);
    /// In the deal node's space, wherever that has slid to.
    Engine::Vec3 PileOf(int seat) const { return mStartPos[seat] + mEndPosPush; }
    /// From a fan's pivot to the middle of an upright card.
    Engine::Vec3 FanArm(int seat) const;
    void EndDealSpeed();

    void PlaceAtStart(int chair);
    void CollectTrick(int chair);
    void HideMarkerFlight();
    Engine::Vec3 PlayedCardScale() const { return {mCardScale, 0}; }

    SpriteRef mImgBg;
    SpriteRef mImgTable;
    SpriteRef mImgRail;
    /// Marks the place of the human's card.
    Engine::Handle<Engine::Node> mImgSlot;
    Engine::Handle<Engine::Node> mNodeDealCards;
    Engine::Handle<Engine::Node> mNodeCards;
    PerSeat<SpriteRef> mCards;
    PerSeat<SpriteRef> mTfLight;
    /// Thirteen for each seat, in the order of the seats.
    std::vector<SpriteRef> mBackCards;
    SpriteRef mNodeBackCard;
    SpriteRef mUI8BidBg;
    SpriteRef mUI8Bid1;
    Engine::Handle<Engine::Node> mFlyingMarker;

    /// Where a seat's cards come from, where its card rests in the trick node, and the world point its tricks fly to.
    PerSeat<Engine::Vec3> mStartPos{};
    PerSeat<Engine::Vec3> mEndPos{};
    PerSeat<Engine::Vec3> mTurnEndPos{};
    /// The same without the top banner.
    PerSeat<Engine::Vec3> mStartPos_temp{};
    PerSeat<Engine::Vec3> mEndPos_temp{};
    PerSeat<Engine::Vec3> mTurnEndPos_temp{};
    Engine::Vec2 mCardScale{1};
    bool mHasRoomForBanner = false;
    Engine::Vec3 mEndPosPush{};
    /// The sorting order of the next card that is played.
    int zIndex = 0;

    /// Owns every animation, so that a reset ends them all.
    Engine::Scope mUntilReset;
    /// The flights that the deal waits for.
    std::vector<Engine::Tween> mTweenList;
    bool mIsDealing = false;
};

}  // namespace KF::Main
