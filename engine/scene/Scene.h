#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/Node.h"

namespace Engine {

/// The run's one tree of nodes, and the lists by which its components get their frame hooks, oldest first.
class Scene {
public:
    Scene();

    static Scene& Current();

    /// Holds the top-level nodes; it is nobody's Parent.
    Node& Root() { return mRoot; }
    /// By a path from the top level; null when there is none.
    Node* Find(std::string_view path) const { return mRoot.Find(path); }
    size_t NodeCount() const;

    // For Runtime, in this order each frame.
    void RunFixedStep() { Run(Component::kFixedStep, &Component::OnFixedStep); }
    void RunFrame() { Run(Component::kFrame, &Component::OnFrame); }
    void RunLateFrame() { Run(Component::kLateFrame, &Component::OnLateFrame); }
    void RunEndOfFrame() { Run(Component::kEndOfFrame, &Component::OnEndOfFrame); }
    void FreeDead();

    void NotifyPause(bool paused);
    void NotifyQuit();
    /// Destroys every top-level node, newest first.
    void Clear();

private:
    friend class Component;
    friend class Node;

    void Enlist(Component& component);
    void Bury(std::unique_ptr<Object> dead) { mDead.push_back(std::move(dead)); }
    void StartNewcomers();
    void Run(Component::Phase phase, void (Component::*hook)());

    Node mRoot{""};
    std::vector<Handle<Component>> mNewcomers;
    std::array<std::vector<Handle<Component>>, Component::kPhaseCount> mLists;
    std::vector<std::unique_ptr<Object>> mDead;
};

}  // namespace Engine
