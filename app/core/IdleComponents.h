#pragma once

#include "app/core/Manager.h"

namespace App {

/// Holds the place of an on-screen debugger, which this game does without.
class DebuggerComponent : public Manager {};

/// Holds the place of socket channels. The game's server is reached by web requests alone.
class NetworkComponent : public Manager {};

}  // namespace App
