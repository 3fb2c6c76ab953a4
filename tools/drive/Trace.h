#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Signal.h"
#include "engine/fields/Json.h"

namespace Desktop {
class DesktopShell;
}

namespace Drive {

/// Writes down what the game does, by listening from outside.
class Trace : public Engine::Object {
public:
    /// Listens to the log from here on, so it is made before the engine starts.
    Trace();

    /// For the scene's managers and the shell, before the first frame.
    void Listen(Desktop::DesktopShell& shell);

    /// The entries since the last call, oldest first.
    Engine::Json Take() { return std::exchange(mEntries, Engine::Json::array()); }

    /// The key of each bus event as it is delivered.
    Engine::Signal<const std::string&> eventDelivered;

private:
    void Add(std::string_view kind, const Engine::Json& details);

    Engine::Json mEntries = Engine::Json::array();
};

}  // namespace Drive
