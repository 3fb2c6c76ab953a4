/*
 * Shows the home form and turns ProcedureState notifications into a move to the login or into a
 * game. A game request passes through EnterRoom, which checks the player's gold and leaves the
 * room and mode where others can read them before the state changes.
 */
#include "game/shell/procedures/ProcedureMain.h"

#include "framework/core/KFNotification.h"
#include "game/Constant.h"
#include "game/cardgame/GameService.h"
#include "game/cardgame/ProcedureGame.h"
#include "game/data/Tables.h"
#include "game/data/rows/KFRoomInfo.h"
#include "game/forms/common/TableBackground.h"
#include "game/services/StatId.h"
#include "game/services/StatisticsService.h"
#include "game/services/player/PlayerService.h"
#include "game/shell/UiManager.h"
#include "game/shell/entity/EntityExtension.h"
#include "game/shell/procedures/ProcedureLogin.h"

namespace KF::Main {

APP_PROCEDURE(ProcedureMain);

void ProcedureMain::OnEnter(App::ProcedureOwner& procedureOwner) {
    mProcedureOwner = procedureOwner;
    StatisticsService& statistics = StatisticsService::Instance();
    statistics.OnEvent(StatId::kProcedureMain);
    KFNotification::AddNotification(Notification::EventId_ProcedureState, this, &ProcedureMain::OnGameStateChange);
    // Nothing here sets hasTable back to false, so the prefetch, the new-day check and the table
    // entity belong to the first entry only. The prefetch comes before the form opens, the entity
    // after it.
    if (!hasTable) TableBackground::Prefetch();
    UiManager::Instance().OpenForm(UIFormId::HomeForm);
    if (!std::exchange(hasTable, true)) {
        statistics.CheckNewDay();
        EntityExtension::ShowGameTableEntity(GameTableEntityData::Create());
    }
    if (PlayerService::Instance().Data.NewGamePlayer()) statistics.OnEvent(StatId::kNewPlayerReachedMain);
    statistics.OnEvent(StatId::kPlayerReachedMain);
}

void ProcedureMain::OnLeave(App::ProcedureOwner& /*procedureOwner*/, bool /*isShutdown*/) {
    KFNotification::RemoveNotification(Notification::EventId_ProcedureState, this, &ProcedureMain::OnGameStateChange);
    UiManager::Instance().CloseForm(UIFormId::HomeForm);
}

void ProcedureMain::OnGameStateChange(const KFEventArgs& event) {
    if (event.EventType == Notification::ProcedureStateLogin) {
        mProcedureOwner->ChangeState<ProcedureLogin>();
    } else if (event.EventType == Notification::ProcedureStateGame) {
        // A ProcedureStateGame event must carry the room id as an int.
        EnterRoom(event.Payload<int>());
    }
}

void ProcedureMain::EnterRoom(int roomId) {
    const auto& room = RowOf<KFRoomInfo>(roomId);
    // With too little gold the player stays on the home screen, and neither the room id nor the
    // game mode is touched.
    if (!PlayerService::Instance().CheckGold(room.Price(), true)) {
        UiManager::Instance().OfferFreeGold();
        return;
    }
    if (room.Mode() == GameService::OnlineMode) UiManager::Instance().CloseForm(UIFormId::RoomForm);
    // The room and the mode must be in place before ChangeState, so that the game procedure finds
    // them on entry.
    GameService::Instance().SetRoomId(roomId);
    mProcedureOwner->SetData("GameMode", room.Mode());
    mProcedureOwner->ChangeState<ProcedureGame>();
}

}  // namespace KF::Main
