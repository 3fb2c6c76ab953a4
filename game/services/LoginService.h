#pragma once

#include "framework/core/KFInstance.h"

namespace KF::Main {

/// Has no work: the login screen asks for no account.
class LoginService : public KFInstance<LoginService> {};

}  // namespace KF::Main
