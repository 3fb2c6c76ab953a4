/*
 * Repeats a failed step a few times by itself, and then leaves the choice to the player in a
 * dialog. Retry counts the repeats in RetryTime, and RetryOrAsk falls back to the dialog when they
 * are used up. The dialog's callbacks hold an owner taken from mWhileCurrent, so an answer that
 * comes after OnLeave no longer runs the step.
 */
#include "game/shell/procedures/UpdateProcedureBase.h"

#include "app/core/Managers.h"
#include "game/forms/common/ConfirmForm.h"

namespace KF::Main {

void UpdateProcedureBase::OnLeave(App::ProcedureOwner& /*procedureOwner*/, bool /*isShutdown*/) {
    mWhileCurrent.Reset();
}

bool UpdateProcedureBase::Retry(const Step& step) {
    // With MaxRetryTime at 3, three calls run the step and the fourth gives false. A step that
    // succeeds does not set the count back here.
    if (RetryTime >= MaxRetryTime) return false;
    ++RetryTime;
    step();
    return true;
}

void UpdateProcedureBase::RetryOrAsk(std::string message, Step step) {
    if (Retry(step)) return;
    // Without this, a step that the player repeats would go straight back to the dialog at its
    // next failure.
    RetryTime = 0;
    AskToRetry(std::move(message), std::move(step));
}

void UpdateProcedureBase::AskToRetry(std::string message, Step step) {
    // Either answer repeats the step, so the flag is ignored.
    const auto onAnswer = [current = Engine::Owner(mWhileCurrent), step = std::move(step)](bool /*isConfirm*/) {
        if (current) step();
    };
    ConfirmForm::OpenEarly(ConfirmData::Create(std::move(message), onAnswer, "重试", true));
}

void UpdateProcedureBase::AskOrQuit(std::string message, std::string confirm, Step step) {
    const auto onAnswer = [current = Engine::Owner(mWhileCurrent), step = std::move(step)](bool isConfirm) {
        if (!isConfirm) {
            // Quitting does not depend on the procedure still being current.
            App::Managers::Shutdown(App::ShutdownType::Quit);
        } else if (current) {
            step();
        }
    };
    ConfirmForm::OpenEarly(ConfirmData::Create(std::move(message), onAnswer, std::move(confirm), false, "退出"));
}

}  // namespace KF::Main
