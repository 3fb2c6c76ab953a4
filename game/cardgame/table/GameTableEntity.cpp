/*
 * Builds the table's layout, fits it to the screen and turns the table's events into work on the
 * scene. OnInit finds the nodes and measures the seats; OnShow subscribes to two event channels,
 * and OnNotification passes what arrives to the deal, the trick, the skins or the layout.
 * Positions are held twice: the _temp sets are without the banner, and the working sets start from
 * them and take the banner's shifts. OnReset is the common way back to an empty table and ends
 * whatever runs in mUntilReset.
 */
#include "game/cardgame/table/GameTableEntity.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/animation/Tweens.h"
#include "engine/core/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/KFNotification.h"
#include "framework/core/math/VectorUtils.h"
#include "framework/ui/UIUtils.h"
#include "game/Constant.h"
#include "game/cardgame/GameService.h"
#include "game/data/Tables.h"
#include "game/data/rows/KFShopInfo.h"
#include "game/forms/common/TableBackground.h"
#include "game/services/LocalABGroupManager.h"
#include "game/services/player/PlayerService.h"
#include "game/services/player/TrySkinDataManager.h"

namespace KF::Main {

using namespace Engine;

ENGINE_COMPONENT(GameTableEntity);

namespace {

constexpr Vec2 kClothArtSize(12.8f, 7.2f);
// The trick node and the deal node both rest at this z, and SetTurnEndPos gives it to the camera
// as the depth.
constexpr float kTableDepth = 10;
constexpr Vec3 kDealNodeAtRest(0, 0, kTableDepth);

/// On the screen, a little inside each edge.
PerSeat<Vec2> SeatScreenPoints() {
    const Vec2 screen(Screen::Width(), Screen::Height());
    const Vec2 middle(Screen::Width() / 2, Screen::Height() / 2);
    // Lengths are meant for a screen 720 high and grow with it. At 1280x720 the points are (640,
    // 100), (1180, 355), (640, 620) and (100, 365) for seats 0 to 3.
    const float unit = screen.y / 720;
    const float inset = 100 * unit;
    return {Vec2(middle.x, inset), Vec2(screen.x - inset, middle.y - 5 * unit), Vec2(middle.x, screen.y - inset),
            Vec2(inset, middle.y + 5 * unit)};
}

/// The one being tried out, or else the one in use.
const KFShopInfo& CardBackOnTable() {
    const int tried = TrySkinDataManager::Instance().GetCardId();
    return RowOf<KFShopInfo>(tried != 0 ? tried : PlayerService::Instance().Data.UseCardId());
}

void ShowSkinPicture(SpriteRenderer& renderer, const std::string& picture) {
    UIUtils::ReplaceSpriteRenderer(renderer, picture, false, UIUtils::PathStyle::Texture);
}

}  // namespace

void GameTableEntity::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    FindParts();
    AdaptBg();
    SetTurnEndPos(ChairID::Down, Vec3(Screen::Width() / 2, 0, 0));
    PlaceNodes();
    PlaceSeats();
    // PlaceSeats saves the other two _temp sets itself. The resting points do not depend on the
    // screen, so saving them once is enough.
    mEndPos_temp = mEndPos;
    Screen::Resized().Connect(this, &GameTableEntity::OnScreenResized);
}

void GameTableEntity::FindParts() {
    const Node& root = GetNode();
    mImgBg = root.At<SpriteRenderer>("ImgBg");
    mUI8BidBg = root.At<SpriteRenderer>("ui_8bid_1");
    mUI8Bid1 = root.At<SpriteRenderer>("ui_8bid_1/ui_8bid_2");
    mImgTable = root.At<SpriteRenderer>("NodeTable/ImgTable");
    mImgRail = root.At<SpriteRenderer>("NodeTable/ImgTable/ImgRail");

    mNodeCards = root.At("NodeTable/NodeCards");
    mImgSlot = mNodeCards->At("ImgSlot");
    for (int seat = 0; seat < kSeatCount; ++seat) {
        Node& card = mNodeCards->At(fmt::format("Card_{}", seat + 1));
        mCards[seat] = card.Require<SpriteRenderer>();
        mTfLight[seat] = card.At<SpriteRenderer>("ImgLight");
        // Read from the layout before ReloadOpenGameForm moves the cards, or its shifts would be
        // counted in.
        mEndPos[seat] = card.GetTransform().LocalPosition() + Vec3(0, 0.2f, 0);
    }

    mNodeDealCards = root.At("NodeTable/NodeDealCards");
    mNodeBackCard = mNodeDealCards->At<SpriteRenderer>("Back");
    // The layout's own back becomes the first of the deck. The clones share its parent, so sliding
    // that node moves the whole deck.
    mBackCards = {mNodeBackCard};
    while (mBackCards.size() < kDeckSize) {
        mBackCards.emplace_back(mNodeBackCard->GetNode().Clone(mNodeDealCards.Get()).Require<SpriteRenderer>());
    }
}

void GameTableEntity::AdaptBg() {
    const Vec2 screen(Screen::Width(), Screen::Height());
    // 2400x1080 gives 1.25; 1024x768 gives 0.75, which is held at 1 so that the backdrop never
    // shrinks.
    mImgBg->GetTransform().SetLocalScale(Vec3(std::max(9 * screen.x / 16 / screen.y, 1.0f)));
}

void GameTableEntity::PlaceNodes() {
    mNodeCards->Parent()->GetTransform().SetEulerAngles({});
    mImgTable->GetTransform().SetLocalPosition({0, 0, 13});
    FitCloth();
    mNodeCards->GetTransform().SetLocalPosition({0, -0.5f, kTableDepth});
    mNodeDealCards->GetTransform().SetLocalPosition(kDealNodeAtRest);
}

void GameTableEntity::FitCloth() {
    // Each axis has its own factor, so the art stretches: a view of 16 by 7.2 gives 1.25 across
    // and 1 up.
    mImgTable->GetTransform().SetLocalScale({GameEntryBase::MainCamera->ViewSize() / kClothArtSize, 1});
}

void GameTableEntity::PlaceSeats() {
    GameService::Instance().IsSetTurnEndPos = true;
    // Measured from where the deal node rests: while a deal has slid it away, mEndPosPush makes up for that.
    Transform& deal = mNodeDealCards->GetTransform();
    const Vec3 slid = deal.LocalPosition();
    deal.SetLocalPosition(kDealNodeAtRest);
    const PerSeat<Vec2> points = SeatScreenPoints();
    for (int seat = 0; seat < kSeatCount; ++seat) {
        // The seat's screen point is cast onto the deal node's plane and then kept in that node's
        // space, so the node has to be at rest by now.
        const Ray ray = GameEntryBase::MainCamera->ScreenPointToRay(points[seat]);
        const Vec3 onTable = VectorUtils::LineOnPlane(ray.origin, ray.direction, deal.Position(), deal.Forward());
        mStartPos[seat] = Vec3(Vec2(deal.InverseTransformPoint(onTable)), 0);
        mNodeCards->At(fmt::format("StartCard_{}", seat + 1)).GetTransform().SetLocalPosition(mStartPos[seat]);
        // The human's target is left alone here; OnInit puts it at the middle of the bottom edge.
        if (seat != ChairID::Down) SetTurnEndPos(seat, Vec3(points[seat], 0));
    }
    deal.SetLocalPosition(slid);
    // Saved before any banner shift, because ReloadOpenGameForm starts from these and adds the
    // shift itself.
    mStartPos_temp = mStartPos;
    mTurnEndPos_temp = mTurnEndPos;
}

void GameTableEntity::OnScreenResized() {
    // Kept because PlaceSeats overwrites mStartPos. With a banner, old and new points both hold
    // its shift, so the difference is the resize alone.
    const PerSeat<Vec3> piles = mStartPos;
    AdaptBg();
    FitCloth();
    PlaceSeats();
    if (mHasRoomForBanner) LowerTopSeat();
    // A deal under way lays the piles and fans out from the seats' points as they are by then.
    if (mIsDealing) return;
    for (int seat = ChairID::Right; seat < kSeatCount; ++seat) MoveFan(seat, mStartPos[seat] - piles[seat]);
}

void GameTableEntity::MoveFan(int seat, Vec3 offset) {
    for (int j = 0; j < kHandSize; ++j) {
        Node& back = mBackCards[seat * kHandSize + j]->GetNode();
        // A fan that is closing up gets there at once, where it would have gone.
        Tweens::Complete(back);
        back.GetTransform().SetLocalPosition(back.GetTransform().LocalPosition() + offset);
    }
}

void GameTableEntity::SetTurnEndPos(int id, Vec3 screenPos) {
    const Camera& camera = *GameEntryBase::MainCamera;
    const Transform& trick = mNodeCards->GetTransform();
    const Vec3 eye = camera.GetTransform().Position();
    const Vec3 sight = camera.ScreenToWorldPoint({Vec2(screenPos), kTableDepth});
    const float approach = glm::dot(sight, trick.Forward());
    const float distance = glm::dot(trick.Position() - eye, trick.Forward());
    // The factor stretches the sight until it reaches the trick node's plane: a distance of 10 and
    // an approach of 8 give 1.25. An approach of 0, a sight along the plane, is replaced by 1 to
    // avoid dividing by zero.
    mTurnEndPos.at(id) = eye + sight * (distance / (approach == 0 ? 1 : approach));
}

void GameTableEntity::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    GameService::Instance().GameTableEntity = this;
    for (const int channel : {Notification::EventId_GameTableEntity, Notification::EventId_Shop}) {
        KFNotification::AddNotification(channel, this, &GameTableEntity::OnNotification);
    }
    OnReset();
    RefreshBg();
    RefreshCardIcon();
}

void GameTableEntity::OnHide(bool isShutdown, const std::any& userData) {
    Entity::OnHide(isShutdown, userData);
    if (isShutdown) return;
    GameService::Instance().GameTableEntity = nullptr;
    // The same channels as in OnShow, so that each subscription taken there is given up here.
    for (const int channel : {Notification::EventId_GameTableEntity, Notification::EventId_Shop}) {
        KFNotification::RemoveNotification(channel, this, &GameTableEntity::OnNotification);
    }
    OnReset();
}

void GameTableEntity::OnNotification(const KFEventArgs& event) {
    const std::string& key = event.EventType;
    if (key == Notification::GTE_StartDealCards) {
        // Has to come before the routine starts, since a reset ends everything in mUntilReset, the
        // new deal included.
        OnReset();
        Engine::StartRoutine(mUntilReset, DealCards(GameService::Instance().PlayCardIdx()));
    } else if (key == Notification::GTE_SetCardData) {
        const auto [seat, card] = event.Payload<SeatValue>();
        SetCardData(seat, card);
    } else if (key == Notification::GTE_ClearTabCard) {
        ClearTabCard(event.Payload<int>());
    } else if (key == Notification::GTE_ResetData) {
        OnReset();
    } else if (key == Notification::GTE_SetTurnEndPos) {
        GameService::Instance().IsSetTurnEndPos = true;
        // The points belong to the seats from Right onwards, so there may be three at most.
        int seat = ChairID::Right;
        for (const Vec2& point : event.Payload<std::vector<Vec2>>()) SetTurnEndPos(seat++, Vec3(point, 0));
    } else if (key == Notification::Open_GameForm) {
        ReloadOpenGameForm();
    } else if (key == Notification::Esc_Game) {
        mUI8BidBg->GetNode().SetActive(false);
    } else if (key == Notification::Shop_UseItem) {
        const auto tag = static_cast<UseShopType>(event.Payload<int>());
        if (tag == UseShopType::Bg) RefreshBg();
        if (tag == UseShopType::Card) RefreshCardIcon();
    }
}

void GameTableEntity::RefreshBg() {
    const KFShopInfo& skin = TableBackground::Row();
    ShowSkinPicture(*mImgTable, LocalABGroupManager::Instance().GetDefaultBG(skin));
    mImgRail->GetNode().SetActive(!skin.SkinTexture2().empty());
    if (!skin.SkinTexture2().empty()) ShowSkinPicture(*mImgRail, skin.SkinTexture2());
}

void GameTableEntity::RefreshCardIcon() {
    const std::string& picture = LocalABGroupManager::Instance().GetDefaultBG(CardBackOnTable());
    // Hidden backs change too, so the next deal shows the new skin.
    for (const SpriteRef& back : mBackCards) ShowSkinPicture(*back, picture);
}

void GameTableEntity::ReloadOpenGameForm() {
    const GameService& service = GameService::Instance();
    // Starting again from the plain layout keeps the shifts from adding up: two calls with the
    // banner lower the top seat once, not twice.
    mCardScale = Vec2(1);
    mStartPos = mStartPos_temp;
    mEndPos = mEndPos_temp;
    mTurnEndPos = mTurnEndPos_temp;
    mHasRoomForBanner = service.ShowBanner;
    if (mHasRoomForBanner) MakeRoomForBanner();

    for (int seat = 0; seat < kSeatCount; ++seat) {
        mCards[seat]->GetTransform().SetLocalScale(PlayedCardScale());
        mCards[seat]->GetTransform().SetLocalPosition(mEndPos[seat]);
    }
    mImgSlot->GetTransform().SetLocalScale(PlayedCardScale());
    mImgSlot->GetTransform().SetLocalPosition(mEndPos[ChairID::Down]);
    mUI8BidBg->GetNode().SetActive(service.Mode() == GameMode::GM_Challenge);
}

// The trick shrinks and closes up, and the top seat moves down.
void GameTableEntity::MakeRoomForBanner() {
    constexpr Vec3 kDrop(0, -0.4f, 0);
    // In the order of the seats. With the drop added, the cards move by (0, -0.2), (-0.2, -0.4),
    // (0, -0.6) and (0.14, -0.4).
    constexpr PerSeat<Vec3> kInwards = {Vec3(0, 0.2f, 0), Vec3(-0.2f, 0, 0), Vec3(0, -0.2f, 0), Vec3(0.14f, 0, 0)};
    mCardScale = Vec2(0.8f);
    for (int seat = 0; seat < kSeatCount; ++seat) mEndPos[seat] += kDrop + kInwards[seat];
    LowerTopSeat();
}

void GameTableEntity::LowerTopSeat() {
    // Works on the current points, so it may run only once after they are placed or restored. This
    // one is in the deal node's space, the next in the world.
    mStartPos[ChairID::Up].y -= 1;
    mTurnEndPos[ChairID::Up].y -= 1.5f;
}

void GameTableEntity::OnReset() {
    // Comes first, so that no animation goes on moving what is put back below.
    mUntilReset.Reset();
    mTweenList.clear();
    // A deal that is cut short never reaches its own call of this, so the normal speed is restored
    // here.
    EndDealSpeed();
    HideMarkerFlight();
    mNodeCards->SetActive(false);
    mNodeDealCards->SetActive(false);
    SetAllCardVisible(false);
    for (int seat = 0; seat < kSeatCount; ++seat) {
        // ClearTabCard may have been stopped with the winning card enlarged and lit.
        mCards[seat]->GetTransform().SetLocalScale(PlayedCardScale());
        mTfLight[seat]->GetNode().SetActive(false);
    }
}

void GameTableEntity::SetAllCardVisible(bool visible) {
    for (const SpriteRef& card : mCards) card->GetNode().SetActive(visible);
}

}  // namespace KF::Main
