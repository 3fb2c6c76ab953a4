#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/time/Routine.h"

namespace Engine {

class Fields;
class Node;
class RectTransform;
class Transform;

/// Behaviour attached to a node. The hooks come in a fixed order:
/// OnCreate when its node is first active in the scene, with the fields already filled; OnEnable; OnStart before its
/// first frame; then each frame OnFixedStep (as often as is due), OnFrame, OnLateFrame and OnEndOfFrame; OnDisable;
/// OnDestroy. When a whole tree appears, every OnCreate in it runs before the first OnEnable.
class Component : public Object {
public:
    using Factory = std::unique_ptr<Component> (*)();

    template <class T>
    static std::unique_ptr<Component> Make() {
        return std::make_unique<T>();
    }

    /// Lets layouts name a class; written as `ENGINE_COMPONENT(Image);` in its source file.
    static bool Register(std::string_view name, Factory factory);
    /// Null for a name that no class has.
    static Factory FactoryOf(std::string_view name);

    Node& GetNode() const { return *mNode; }
    Transform& GetTransform() const;
    RectTransform& GetRect() const;

    bool IsEnabled() const { return mEnabled; }
    void SetEnabled(bool enabled);
    /// Between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return mRunning; }

    /// Dead at once; freed when the frame ends.
    void Destroy();

    /// The routine ends when the node becomes inactive, and is not started on an inactive one.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { mWhileActive.Reset(); }

    /// What a layout may set and a clone copies. An override calls its base's first.
    virtual void ListFields(Fields& /*fields*/) {}

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only for a component that got OnCreate.
    virtual void OnDestroy() {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppQuit() {}

    // These three reach only a component that is active and enabled.
    /// The size or pivot of the node's rectangle has changed.
    virtual void OnRectChanged() {}
    /// The node, or one above it, has another parent.
    virtual void OnParentChanged() {}
    /// A child came, went, moved among its siblings, or was switched on or off.
    virtual void OnChildrenChanged() {}

private:
    friend class Node;
    friend class NodeCopier;
    friend class Scene;

    enum Phase : uint8_t { kFixedStep, kFrame, kLateFrame, kEndOfFrame, kPhaseCount };

    // Override these as usual. The defaults take the component off that phase's list, so idle ones cost nothing.
    virtual void OnFixedStep() { mIdlePhases |= 1 << kFixedStep; }
    virtual void OnFrame() { mIdlePhases |= 1 << kFrame; }
    virtual void OnLateFrame() { mIdlePhases |= 1 << kLateFrame; }
    virtual void OnEndOfFrame() { mIdlePhases |= 1 << kEndOfFrame; }

    void CreateIfDue();
    /// Calls OnEnable or OnDisable when the component's state has moved away from what it was last told.
    void SyncRunning();
    void TearDown();

    Node* mNode = nullptr;
    Factory mFactory = nullptr;
    Scope mWhileActive;
    bool mEnabled = true;
    bool mCreated = false;
    bool mRunning = false;
    bool mStarted = false;
    bool mDying = false;
    uint8_t mIdlePhases = 0;
    uint8_t mListedPhases = 0;
};

}  // namespace Engine

#define ENGINE_COMPONENT(Class)                             \
    [[maybe_unused]] static const bool kRegistered##Class = \
        ::Engine::Component::Register(#Class, &::Engine::Component::Make<Class>)
