#pragma once

#include "app/procedure/ProcedureBase.h"

namespace KF::Main {

/// The base of the game's procedures.
class ProcedureBase : public App::ProcedureBase {};

}  // namespace KF::Main
