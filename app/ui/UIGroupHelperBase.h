#pragma once

#include "engine/scene/Component.h"

namespace App {

/// Stands on the node that holds a group's forms. The scene names the subclass that gives a depth its meaning.
class UIGroupHelperBase : public Engine::Component {
public:
    virtual void SetDepth(int /*depth*/) {}
};

}  // namespace App
