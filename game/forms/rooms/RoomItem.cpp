/*
 * Shows one room on a carousel card and handles its two buttons. SetData stores the room and
 * repaints everything, while Refresh sets only what hangs on the player's level and on the card
 * being in the middle, so it can run on its own when one of them changes. A press on Enter asks
 * for the game state with this room's id; a press on the other button is passed to
 * OnClickBtnAction.
 */
#include "game/forms/rooms/RoomItem.h"

#include <algorithm>
#include <array>

#include "framework/core/KFNotification.h"
#include "framework/ui/UIUtils.h"
#include "game/Constant.h"
#include "game/data/Tables.h"
#include "game/data/rows/KFRoomInfo.h"
#include "game/services/StatId.h"
#include "game/services/StatisticsService.h"
#include "game/services/player/PlayerService.h"
#include "game/shell/SoundExtension.h"
#include "game/shell/Texts.h"

namespace KF::Main {

using namespace Engine;

namespace {

/// From this room on, a card has the second flag and shade.
constexpr int kFirstGrandRoom = 4;
/// By room; the later rooms share the last pile.
constexpr std::array kRoomPileScales{0.9f, 0.9f, 0.85f, 0.85f, 0.8f};

}  // namespace

// RewardNode, RewardNode1 and LockMark have to be declared before the texts found through them,
// because members are initialised in the order of declaration.
RoomItem::RoomItem(Node& node)
    : transform(node),
      RewardNode(node.At("RewardNode")),
      RewardNode1(node.At("RewardNode_1")),
      LockMark(node.At("LockMark")),
      Enter(node.At<Button>("Enter")),
      OnClickBtn(node.At<Button>("OnClick")),
      Price(node.At<Text>("PriceNode/Price")),
      Reward(RewardNode->At<Text>("Reward")),
      RoomName(RewardNode1->At<Text>("RoomName")),
      Lock(LockMark->At<Text>("LockNode/Lock")),
      Bg(node.At<Image>("Bg")),
      BigIcon(node.At<Image>("BigIcon")),
      Effect(node.At("BigIcon/eff_xing")),
      Flag1(node.At<Image>("Flag1")),
      Flag2(node.At<Image>("Flag2")),
      LockMarkBg1(LockMark->At<Image>("Bg1")),
      LockMarkBg2(LockMark->At<Image>("Bg2")) {
    // Both handlers hold this, so the item must stay at its address once it is built.
    Enter->Clicked().Connect(this, [this] { OnEnter(); });
    OnClickBtn->Clicked().Connect(this, [this] { OnClick(); });
}

void RoomItem::SetData(int id) {
    Index = id - 1;
    // Skips the repaint when the room is unchanged; a change of level has to come through Refresh.
    if (id == mId) return;
    const auto& room = RowOf<KFRoomInfo>(id);
    // Both are set before the calls below: ShowTexts and Refresh read Unlock, ShowColors and
    // ShowGoldPile read mId.
    mId = id;
    Unlock = room.Unlock();
    ShowTexts(room);
    ShowColors(room);
    Refresh();
    ShowGoldPile();
}

void RoomItem::ShowTexts(const KFRoomInfo& room) {
    Price->SetText(PlayerService::ToBigNumberString(room.Price()));
    Reward->SetText(Localized(room.RoomName()));
    RoomName->SetText(Localized(room.RoomName()));
    Lock->SetText(Localized("LevelUnlockKey", Unlock));
}

void RoomItem::ShowColors(const KFRoomInfo& room) {
    // Nodes are reused for other rooms, so both variants are switched each time: room 3 shows the
    // first flag and shade, room 4 the second.
    const bool isGrand = mId >= kFirstGrandRoom;
    UIUtils::ReplaceImageInAtlas(Bg, "GamePrepare/" + room.BgColor());
    UIUtils::ReplaceImageInAtlas(isGrand ? Flag2 : Flag1, "GamePrepare/" + room.FlagColor());
    Flag1->GetNode().SetActive(!isGrand);
    LockMarkBg1->GetNode().SetActive(!isGrand);
    Flag2->GetNode().SetActive(isGrand);
    LockMarkBg2->GetNode().SetActive(isGrand);
}

void RoomItem::ShowGoldPile() {
    // Room 3 gets pile 3 at 0.85, and room 7 gets pile 5 at 0.8. The explicit int is needed
    // because size() has another type.
    const int pile = std::clamp<int>(mId, 1, kRoomPileScales.size());
    UIUtils::ReplaceImageInAtlas(BigIcon, fmt::format("Common_Item/jinbi_{}", pile), true);
    BigIcon->GetTransform().SetLocalScale(Vec3(kRoomPileScales[pile - 1]));
}

void RoomItem::Refresh() {
    // A level equal to Unlock already opens the room.
    const bool isLocked = PlayerService::Instance().Data.Level() < Unlock;
    const bool canEnter = Center && !isLocked;
    LockMark->SetActive(isLocked);
    Effect->SetActive(!isLocked);
    Enter->GetNode().SetActive(canEnter);
    // Exactly one of the two buttons is active. A locked card in the middle keeps this one, so it
    // cannot be entered.
    OnClickBtn->GetNode().SetActive(!canEnter);
}

void RoomItem::SetCenter(bool center) {
    if (std::exchange(Center, center) != center) Refresh();
}

void RoomItem::OnEnter() const {
    SoundExtension::PlaySound(SoundId::kClick);
    UserData& player = PlayerService::Instance().Data;
    if (player.MaxRoomId() < mId) player.SetMaxRoomId(mId);

    StatisticsService& statistics = StatisticsService::Instance();
    statistics.SetParam("game", std::to_string(statistics.GetGameEndTimes()));
    statistics.OnEvent(StatId::kRoomEnter);
    statistics.SetParam("select", "1");
    statistics.OnEvent(StatId::kRoomChoice);
    KFNotification::Push(nullptr, Notification::EventId_ProcedureState, Notification::ProcedureStateGame, mId);
    statistics.OnEvent(fmt::format("Online_{}_Play", mId));
}

void RoomItem::OnClick() const {
    // RoomForm sets the action on opening and clears it on closing, so it can be empty.
    if (OnClickBtnAction) OnClickBtnAction(Index, *transform);
}

}  // namespace KF::Main
