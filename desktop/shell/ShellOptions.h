#pragma once

#include <string>

#include "engine/core/OrderedMap.h"

namespace Engine {
class Fields;
}

namespace Desktop {

/// Which ad requests have fill.
enum class AdFill {
    /// Only the rewarded ads that the player asks for.
    Requested,
    All,
    None,
};

/// The `shell` object of the configuration.
struct ShellOptions {
    AdFill ads = AdFill::Requested;
    Engine::OrderedMap<std::string, std::string> remoteConfig;
    /// The shell says that the screen has a notch.
    bool notch = false;

    void ListFields(Engine::Fields& fields);
};

}  // namespace Desktop
