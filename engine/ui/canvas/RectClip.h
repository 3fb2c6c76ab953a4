#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Nothing under its node is drawn or hit outside the upright box around the node's rectangle.
class RectClip : public Component {
public:
    /// Cut by the clips around it; for the clips of a canvas's items.
    Rect WorldRect() const;

private:
    friend class CanvasIndex;

    const RectClip* mOuter = nullptr;
};

}  // namespace Engine
