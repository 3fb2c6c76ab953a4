/*
 * Intersects the node's world box with those of the clips around it, going outward until mOuter is
 * null.
 */
#include "engine/ui/canvas/RectClip.h"

#include "engine/scene/Node.h"
#include "engine/ui/canvas/ScreenSpace.h"

namespace Engine {

ENGINE_COMPONENT(RectClip);

Rect RectClip::WorldRect() const {
    const Rect own = ScreenSpace::WorldBounds(GetNode(), GetRect().LocalRect());
    return mOuter ? own.Intersection(mOuter->WorldRect()) : own;
}

}  // namespace Engine
