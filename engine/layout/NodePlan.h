#pragma once

#include <vector>

#include "engine/layout/LayoutElement.h"

namespace Engine {

/// A node of a layout with its widgets, repeats, conditions and styles worked out.
struct NodePlan {
    /// The node's own attributes, without children.
    LayoutElement node;
    std::vector<LayoutElement> components;
    std::vector<NodePlan> children;
    /// Takes the children given to the widget that it belongs to.
    bool isSlot = false;

    static NodePlan From(const LayoutElement& root);
};

}  // namespace Engine
