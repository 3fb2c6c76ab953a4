/*
 * Drives the components' frame hooks from one list per phase and frees what was destroyed. Enlist
 * adds a component to the lists; each Run first starts newcomers, then calls the hook and drops
 * entries that are dead, stopped or idle.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Guarded.h"
#include "engine/core/PerRun.h"

namespace Engine {
namespace {

size_t CountUnder(const Node& node) {
    size_t count = 0;
    for (int i = 0; i < node.ChildCount(); ++i) count += 1 + CountUnder(node.Child(i));
    return count;
}

}  // namespace

Scene::Scene() {
    mRoot.mIsSceneRoot = true;
    // SpreadActive needs an active parent, so activity in the tree starts from this flag.
    mRoot.mActiveInHierarchy = true;
}

Scene& Scene::Current() {
    return PerRun<Scene>();
}

size_t Scene::NodeCount() const {
    return CountUnder(mRoot);
}

void Scene::Enlist(Component& component) {
    if (!component.mStarted) mNewcomers.emplace_back(component);
    for (int phase = 0; phase < Component::kPhaseCount; ++phase) {
        // A set bit means the phase is idle or already listed, so no component is listed twice.
        if (((component.mIdlePhases | component.mListedPhases) & (1 << phase)) != 0) continue;
        component.mListedPhases |= 1 << phase;
        mLists[phase].emplace_back(component);
    }
}

void Scene::StartNewcomers() {
    // By index: an OnStart may bring further newcomers.
    for (size_t i = 0; i < mNewcomers.size(); ++i) {
        Component* component = mNewcomers[i].Get();
        // mStarted is set only when the component is running; one stopped earlier is dropped
        // unstarted.
        if (!component || !component->mRunning || std::exchange(component->mStarted, true)) continue;
        Guarded([&] { component->OnStart(); });
    }
    mNewcomers.clear();
}

void Scene::Run(Component::Phase phase, void (Component::*hook)()) {
    StartNewcomers();
    auto& list = mLists[phase];
    // The count is fixed first, so components listed by a hook wait for the next run.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i].Get();
        if (component && component->mRunning && component->mStarted) Guarded([&] { (component->*hook)(); });
    }
    std::erase_if(list, [phase](const Handle<Component>& component) {
        if (!component) return true;
        if (component->mRunning && (component->mIdlePhases & (1 << phase)) == 0) return false;
        // Clearing the bit lets Enlist list the component again.
        component->mListedPhases &= ~(1 << phase);
        return true;
    });
}

void Scene::FreeDead() {
    // A destructor may destroy more.
    while (!mDead.empty()) std::exchange(mDead, {}).clear();
}

void Scene::NotifyPause(bool paused) {
    for (Component* component : mRoot.ComponentsInTree(false)) {
        // An earlier hook may have destroyed this one.
        if (component->IsAlive()) Guarded([&] { component->OnAppPause(paused); });
    }
}

void Scene::NotifyQuit() {
    for (Component* component : mRoot.ComponentsInTree(false)) {
        if (component->IsAlive()) Guarded([&] { component->OnAppQuit(); });
    }
}

void Scene::Clear() {
    while (mRoot.ChildCount() > 0) mRoot.Child(mRoot.ChildCount() - 1).Destroy();
    FreeDead();
}

}  // namespace Engine
