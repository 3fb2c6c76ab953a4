/*
 * Keeps the run's list of manager handles and shuts the managers down in the order of their
 * stages. Register fills the list as managers are created, and Find and Get search it by type.
 * Shutdown works through it at once, or passes the request on to BaseComponent or the host.
 */
#include "app/core/Managers.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/core/AppError.h"
#include "app/core/BaseComponent.h"
#include "engine/core/Application.h"
#include "engine/core/PerRun.h"
#include "engine/core/TypeName.h"

namespace App {

using namespace Engine;

namespace {

struct ManagerList {
    std::vector<Handle<Manager>> managers;
};

// Takes a copy, so managers that register meanwhile do not disturb the loop. The stable sort keeps
// registration order within a stage.
void ShutDownByStage(std::vector<Handle<Manager>> managers) {
    std::erase(managers, nullptr);
    std::ranges::stable_sort(managers, {}, [](const Handle<Manager>& manager) { return manager->ShutdownStage(); });
    for (const Handle<Manager>& manager : managers) {
        // Tested again because an earlier shutdown may have destroyed this one.
        if (manager) manager->Shutdown();
    }
}

}  // namespace

std::vector<Handle<Manager>>& Managers::All() {
    return PerRun<ManagerList>().managers;
}

void Managers::Register(Manager& manager) {
    std::erase(All(), nullptr);
    All().emplace_back(manager);
}

void Managers::Shutdown(ShutdownType type) {
    switch (type) {
        case ShutdownType::None: ShutDownByStage(All()); break;
        case ShutdownType::Restart: Get<BaseComponent>().RestartScene(); break;
        case ShutdownType::Quit: Application::RequestQuit(); break;
    }
}

void Managers::FailWithout(const std::type_info& manager) {
    throw AppError(fmt::format("The scene has no {}.", TypeName(manager)));
}

}  // namespace App
