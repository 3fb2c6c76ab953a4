#pragma once

#include <optional>

namespace Engine {

/// A component that has a size of its own, which layout groups and size fitters ask for. When the answer changes it
/// calls LayoutSolver::MarkDirty. Widths are settled before any height is asked for.
class LayoutSource {
public:
    virtual ~LayoutSource() = default;

    /// No value: it leaves the answer to the node's other components.
    virtual std::optional<float> LayoutWidth() = 0;
    /// At the node's present width.
    virtual std::optional<float> LayoutHeight() = 0;
    /// Among a node's components the highest priority answers; among equals, the largest size.
    virtual int LayoutPriority() const { return 0; }
};

}  // namespace Engine
