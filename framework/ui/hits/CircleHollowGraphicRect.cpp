/*
 * Refuses hits inside a circle by measuring the pointer's distance from the centre in the space of
 * the circle's node.
 */
#include "framework/ui/hits/CircleHollowGraphicRect.h"

#include "engine/fields/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/canvas/ScreenSpace.h"

namespace KF::Main {

using namespace Engine;

ENGINE_COMPONENT(CircleHollowGraphicRect);

bool CircleHollowGraphicRect::AcceptsHit(Vec2 screenPoint, const Camera& camera) {
    if (Radius <= 0) return true;
    const std::optional<Vec2> point =
        ScreenSpace::ToLocal(CircleParent ? *CircleParent : GetNode(), screenPoint, camera);
    // A point that has no place in that space is caught. With a radius of 50, a distance of just
    // 50 still belongs to the hole.
    return !point || glm::distance(*point, Center) > Radius;
}

void CircleHollowGraphicRect::ListFields(Fields& fields) {
    GraphicRect::ListFields(fields);
    fields("CircleParent", CircleParent);
    fields("Center", Center);
    fields("Radius", Radius);
}

}  // namespace KF::Main
