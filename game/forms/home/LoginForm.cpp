#include "framework/core/KFNotification.h"
#include "game/Constant.h"
#include "game/shell/KFForm.h"

namespace KF::Main {

/// The login procedure's screen: one button, which leads to the home screen.
class LoginForm : public KFForm {
protected:
    void OnInit(const std::any& userData) override {
        KFForm::OnInit(userData);
        Hook("BtnLogin", &LoginForm::OnBtnLogin);
    }

private:
    void OnBtnLogin() {
        KFNotification::Push(this, Notification::EventId_ProcedureState, Notification::ProcedureStateMain);
    }
};

ENGINE_COMPONENT(LoginForm);

}  // namespace KF::Main
