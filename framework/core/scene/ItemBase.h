#pragma once

#include "engine/scene/Node.h"

namespace KF {

/// The base of a plain object that stands for one node of a screen.
class ItemBase : public Engine::Object {
public:
    ItemBase() = default;
    explicit ItemBase(Engine::Node& node) : Transform(node) {}

    Engine::Node& transform() const { return *Transform; }
    virtual void Clear() {}

    Engine::Handle<Engine::Node> Transform;
};

}  // namespace KF
