#pragma once

#include "engine/core/Guarded.h"
#include "engine/scene/Node.h"

namespace Engine {

/// The node's first enabled component that is a T; null when there is none.
template <class T>
T* EnabledComponent(const Node& node) {
    for (int i = 0; i < node.ComponentCount(); ++i) {
        Component& component = node.ComponentAt(i);
        if (!component.IsActiveAndEnabled()) continue;
        if (auto* match = dynamic_cast<T*>(&component)) return match;
    }
    return nullptr;
}

/// The nearest node, from this one upwards, with an enabled T.
template <class T>
Node* NearestWith(Node* node) {
    while (node && !EnabledComponent<T>(*node)) node = node->Parent();
    return node;
}

/// A call may throw, or destroy the node.
template <class T, class Call>
void ForEachEnabled(const Node& node, const Call& call) {
    for (int i = 0; i < node.ComponentCount(); ++i) {
        Component& component = node.ComponentAt(i);
        if (!component.IsActiveAndEnabled()) continue;
        if (auto* match = dynamic_cast<T*>(&component)) Guarded([&] { call(*match); });
    }
}

/// Calls a method of each enabled T of a node, which may be null.
template <class T, class... Params, class... Args>
void Send(const Node* node, void (T::*method)(Params...), Args&... args) {
    if (node) ForEachEnabled<T>(*node, [&](T& handler) { (handler.*method)(args...); });
}

}  // namespace Engine
