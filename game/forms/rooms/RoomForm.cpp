/*
 * Joins the carousel to the room cards. The scroll knows only slots and nodes; its three signals
 * make this form fill a node's RoomItem, mark the middle room and scale a card as it moves. Clicks
 * on cards come back through OnClickBtnAction to the scroll's MoveAction. Slots count from 0 and
 * room ids from 1, so the online rooms need the ids 1 up to their count without gaps.
 */
#include "game/forms/rooms/RoomForm.h"

#include <algorithm>
#include <cmath>

#include "framework/ui/UIUtils.h"
#include "game/Constant.h"
#include "game/cardgame/GameService.h"
#include "game/data/Tables.h"
#include "game/data/rows/KFRoomInfo.h"
#include "game/forms/common/TableBackground.h"
#include "game/services/AdService.h"
#include "game/services/StatId.h"
#include "game/services/StatisticsService.h"
#include "game/shell/UIFormId.h"

namespace KF::Main {

using namespace Engine;

namespace {

constexpr float kCenteredRoomScale = 1.2f;

int OnlineRoomCount() {
    return static_cast<int>(std::ranges::count(AllRows<KFRoomInfo>(), GameService::OnlineMode, &KFRoomInfo::Mode));
}

}  // namespace

ENGINE_COMPONENT(RoomForm);

void RoomForm::OnInit(const std::any& userData) {
    KFForm::OnInit(userData);
    Hook("Content/CloseButton", &RoomForm::Close);
    mGold = At<GoldCounter>("Content/GoldNode");
    StatisticsService::Instance().OnEvent(StatId::kRoomCreated);

    Scroll = At<InfinityScroll>("Content/InfinityScroll");
    Scroll->Data.CellCount = OnlineRoomCount();
    Scroll->OnSetData.Connect(this, &RoomForm::SetData);
    Scroll->OnCenterChange.Connect(this, &RoomForm::OnCenter);
    Scroll->OnMove.Connect(this, &RoomForm::OnMove);
    MakePageDots(Scroll->Data.CellCount);
    // Comes last because it emits all three signals at once: the handlers have to be connected,
    // the count set and the dots made. It is forced, since AutoReady may already have built the
    // ring before this form listened.
    Scroll->CheckReady(true);
}

void RoomForm::MakePageDots(int count) {
    Node& first = At("Content/Page/Image");
    Page.emplace_back(first.Require<Image>());
    while (std::ssize(Page) < count) Page.emplace_back(first.Clone(first.Parent()).Require<Image>());
}

void RoomForm::OnOpen(const std::any& userData) {
    KFForm::OnOpen(userData);
    for (auto& [node, item] : RoomDict) {
        // The player's level may have risen while the form was closed, which changes the locks.
        item.Refresh();
        item.OnClickBtnAction = std::bind_front(&RoomForm::OnClickBtnAction, this);
    }
    TableBackground::Refresh(At<Image>("ImgBg"), false);
    mGold->RefreshGoldAnim(true);
    Listen({Notification::EventId_PlayerInfo}, &RoomForm::OnNotification);
    AdService::Instance().ShowBanner(UIFormId::RoomForm, AdService::NativeBannerId);
}

void RoomForm::OnClose(bool isShutdown, const std::any& userData) {
    KFForm::OnClose(isShutdown, userData);
    for (auto& [node, item] : RoomDict) item.OnClickBtnAction = nullptr;
    if (!isShutdown) AdService::Instance().CloseBanner(UIFormId::RoomForm);
}

void RoomForm::Close() {
    KFForm::Close();
    StatisticsService& statistics = StatisticsService::Instance();
    statistics.OnEvent(StatId::kRoomClose);
    statistics.SetParam("select", "0");
    statistics.OnEvent(StatId::kRoomChoice);
}

void RoomForm::OnNotification(const KFEventArgs& event) {
    if (event.EventType == Notification::Player_RefreshGold) mGold->RefreshGoldAnim(false);
}

RoomItem& RoomForm::GetItem(Node& node) {
    // Makes one RoomItem per node, on its first use. The item's button handlers hold its address,
    // which a std::map never moves.
    return RoomDict.try_emplace(&node, node).first->second;
}

void RoomForm::SetData(int index, Node& node) {
    GetItem(node).SetData(index + 1);
}

void RoomForm::OnCenter(int index, Node& /*node*/) {
    // Compares rooms, not nodes, because two nodes can show the same room.
    for (auto& [node, item] : RoomDict) item.SetCenter(item.Id() == index + 1);
    for (int dot = 0; dot < std::ssize(Page); ++dot) {
        UIUtils::ReplaceImageInAtlas(Page[dot], "GamePrepare", dot == index ? "icon_dian1" : "icon_dian2", false, "UI");
    }
}

void RoomForm::OnMove(float offset, Node& node) {
    // The test for 0 avoids 0 / 0 with an unset cell size. With cells of 300, an offset of 150
    // gives scale 1.1, and 300 or more gives 1.
    const float slotsAway = offset == 0 ? 0 : std::abs(offset) / Scroll->Data.CellSize;
    node.GetTransform().SetLocalScale(Vec3(std::lerp(kCenteredRoomScale, 1.0f, std::min(slotsAway, 1.0f))));
}

void RoomForm::OnClickBtnAction(int index, Node& /*node*/) {
    Scroll->MoveAction(index, true);
}

}  // namespace KF::Main
