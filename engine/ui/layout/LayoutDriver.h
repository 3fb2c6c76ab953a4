#pragma once

#include <utility>

#include "engine/scene/Component.h"

namespace Engine {

/// A component that sets sizes or positions when LayoutSolver asks it to.
class LayoutDriver : public Component {
public:
    /// Along x (0) for the whole tree, then along y (1).
    virtual void Arrange(int axis) = 0;

protected:
    void OnEnable() override { MarkDirty(); }
    void OnDisable() override { MarkDirty(); }
    void OnRectChanged() override { MarkDirty(); }
    void OnParentChanged() override { MarkDirty(); }

    void MarkDirty();

    template <class T>
    void Change(T& setting, const T& value) {
        if (std::exchange(setting, value) != value) MarkDirty();
    }
};

}  // namespace Engine
