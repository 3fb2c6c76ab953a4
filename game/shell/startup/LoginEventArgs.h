#pragma once

#include <any>

#include "app/event/EventArgs.h"

namespace KF::Main {

enum class LoginEventType {
    InitResourceEnd,
    LoginIn,
    LoginOut,
    InitGameEnd,
    ReLogin,
    ChooseArea,
    EntryGameEnd,
    HideLoading,
    ThirdPartyLogin,
    LoginSuc,
    LoginGetAllData,
    Reconnected,
    ChangeAccount,
    ChangeAccountSuccess,
    ShowHome,
};

/// A step of signing in to an account.
struct LoginEventArgs : App::TypedEventArgs<LoginEventArgs> {
    LoginEventType EventType{};
    std::any UserData;
};

}  // namespace KF::Main
