/*
 * Opens the login form on entry and moves to ProcedureMain when a ProcedureStateMain notification
 * arrives; the owner is kept in a field because the handler is not given one.
 */
#include "game/shell/procedures/ProcedureLogin.h"

#include "framework/core/KFNotification.h"
#include "game/Constant.h"
#include "game/shell/UIExtension.h"
#include "game/shell/UiManager.h"
#include "game/shell/procedures/ProcedureMain.h"

namespace KF::Main {

APP_PROCEDURE(ProcedureLogin);

void ProcedureLogin::OnEnter(App::ProcedureOwner& procedureOwner) {
    mProcedureOwner = procedureOwner;
    UIExtension::InitEvent();
    // Registered before the form opens, so a request raised while it opens is not missed.
    KFNotification::AddNotification(Notification::EventId_ProcedureState, this, &ProcedureLogin::OnGameStateChange);
    UiManager::Instance().OpenForm(UIFormId::LoginForm);
}

void ProcedureLogin::OnLeave(App::ProcedureOwner& /*procedureOwner*/, bool /*isShutdown*/) {
    // Must name the same event, object and method as the registration in OnEnter.
    KFNotification::RemoveNotification(Notification::EventId_ProcedureState, this, &ProcedureLogin::OnGameStateChange);
    UiManager::Instance().CloseForm(UIFormId::LoginForm);
}

void ProcedureLogin::OnGameStateChange(const KFEventArgs& event) {
    if (event.EventType == Notification::ProcedureStateMain) mProcedureOwner->ChangeState<ProcedureMain>();
}

}  // namespace KF::Main
