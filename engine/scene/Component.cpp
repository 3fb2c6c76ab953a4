/*
 * Registers component types by name and takes each component through its life: OnCreate once,
 * OnEnable and OnDisable as its state changes, and OnDestroy at the end. SyncRunning compares the
 * wanted state with mRunning, so it can be called after any change and does nothing if the state
 * is the same.
 */
#include "engine/scene/Component.h"

#include <map>

#include "engine/core/Guarded.h"
#include "engine/scene/Node.h"
#include "engine/scene/Revision.h"
#include "engine/scene/Scene.h"

namespace Engine {
namespace {

// Filled before main and never changed.
std::map<std::string_view, Component::Factory>& ComponentFactories() {
    // A local static exists from its first use, so registrations in other files' static
    // initialisers find it whatever their order.
    static std::map<std::string_view, Component::Factory> factories;
    return factories;
}

}  // namespace

// A name already taken keeps its first factory and gives false. The map stores only a view, so the
// name's text must outlive it.
bool Component::Register(std::string_view name, Factory factory) {
    return ComponentFactories().emplace(name, factory).second;
}

Component::Factory Component::FactoryOf(std::string_view name) {
    const auto found = ComponentFactories().find(name);
    return found != ComponentFactories().end() ? found->second : nullptr;
}

Transform& Component::GetTransform() const {
    return mNode->GetTransform();
}

RectTransform& Component::GetRect() const {
    return mNode->GetRect();
}

void Component::SetEnabled(bool enabled) {
    mEnabled = enabled;
    SyncRunning();
}

void Component::Destroy() {
    if (mDying) return;
    TearDown();
    Expire();
    // Ownership passes to the scene instead of ending here, so a component may destroy itself from
    // its own method.
    if (auto self = mNode->Release(*this)) Scene::Current().Bury(std::move(self));
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Depends on the node being active, not on mEnabled.
    if (mDying || !mNode->IsActiveInHierarchy()) return {};
    return Engine::StartRoutine(mWhileActive, std::move(routine));
}

void Component::CreateIfDue() {
    if (mCreated || mDying || !mNode->IsActiveInHierarchy()) return;
    // Set before OnCreate, so a nested call can not run it twice.
    mCreated = true;
    Guarded([&] { OnCreate(); });
}

void Component::SyncRunning() {
    const bool running = mCreated && mEnabled && !mDying && mNode->IsActiveInHierarchy();
    // The new state is stored before the callbacks, so a SetEnabled inside them compares against
    // it.
    if (std::exchange(mRunning, running) == running) return;
    Revision::TouchStructure();
    if (running) Scene::Current().Enlist(*this);
    Guarded([&] { running ? OnEnable() : OnDisable(); });
}

void Component::TearDown() {
    if (std::exchange(mDying, true)) return;
    StopAllRoutines();
    // With mDying set this can only switch off, so OnDisable comes before OnDestroy, and only if
    // the component was running.
    SyncRunning();
    if (mCreated) Guarded([&] { OnDestroy(); });
}

}  // namespace Engine
