#include "engine/core/PerRun.h"

#include <vector>

namespace Engine {
namespace {

std::vector<std::function<void()>>& ShutdownActions() {
    static std::vector<std::function<void()>> actions;
    return actions;
}

}  // namespace

void AtShutdown(std::function<void()> action) {
    ShutdownActions().push_back(std::move(action));
}

void ShutDown() {
    // A destructor may bring back state that is already gone, which adds another action.
    auto& actions = ShutdownActions();
    while (!actions.empty()) {
        const auto action = std::move(actions.back());
        actions.pop_back();
        action();
    }
}

}  // namespace Engine
