#pragma once

#include <functional>
#include <memory>

namespace Engine {

/// Registers work for the end of the run. Actions run newest first.
void AtShutdown(std::function<void()> action);

/// Runs the actions, which resets everything that lasts as long as a run. Called by Runtime as it ends.
void ShutDown();

/// The run's one T: made on first use and destroyed by the shutdown. All static state that changes lives in one of
/// these, so a test can start the game twice.
template <class T>
T& PerRun() {
    static std::unique_ptr<T> instance;
    if (!instance) {
        instance = std::make_unique<T>();
        AtShutdown([] { instance.reset(); });
    }
    return *instance;
}

}  // namespace Engine
