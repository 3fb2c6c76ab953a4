/*
 * Enters a manager into the registry as it is created, shuts it down at most once, and adds helper
 * components by class name.
 */
#include "app/core/Manager.h"

#include <fmt/format.h>

#include "app/core/AppError.h"
#include "app/core/Managers.h"
#include "engine/core/Guarded.h"

namespace App {

using namespace Engine;

void Manager::OnCreate() {
    Managers::Register(*this);
}

void Manager::Shutdown() {
    // The flag is set before OnShutdown runs, so a nested call, or OnDestroy after a staged
    // shutdown, does nothing.
    if (!std::exchange(mIsShutDown, true)) Guarded([this] { OnShutdown(); });
}

Component& Manager::AddByName(Node& node, std::string_view className) {
    const Factory factory = FactoryOf(className);
    if (!factory) FailWithHelper(className);
    return node.AddComponent(factory);
}

void Manager::FailWithHelper(std::string_view className) {
    throw AppError(fmt::format("'{}' is not a helper of the kind that the manager needs.", className));
}

}  // namespace App
