#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/input/PointerEvent.h"

namespace Engine {

class Canvas;

/// Lets the pointer hit the graphics of the canvas on its node. Each canvas that sorts by itself needs its own.
class HitTester : public Component {
public:
    /// The frontmost hit target of all canvases at a screen point.
    static PointerHit TopmostHit(Vec2 screenPoint);

private:
    static PointerHit HitIn(Canvas& canvas, Vec2 screenPoint);
};

}  // namespace Engine
