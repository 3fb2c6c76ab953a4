#pragma once

#include <string_view>

#include "engine/scene/Node.h"
#include "framework/core/KFDebug.h"

namespace KF {

class KFUIComponent {
public:
    /// Null when the node lacks one; also, with a line in the debug log, when there is no such node.
    template <class T>
    static T* FindComponent(const Engine::Node& transform, std::string_view path) {
        const Engine::Node* node = transform.Find(path);
        if (!node) KFDebug::LogDR(path);
        return node ? node->GetComponent<T>() : nullptr;
    }
};

}  // namespace KF
