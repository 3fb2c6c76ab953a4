/*
 * Tests points against a polygon in the node's local space, so the polygon follows the node's
 * placement.
 */
#include "engine/scene/PolygonCollider.h"

#include "engine/fields/Fields.h"
#include "engine/scene/Transform.h"

namespace Engine {

ENGINE_COMPONENT(PolygonCollider);

bool PolygonCollider::OverlapPoint(Vec2 world) const {
    const Vec2 point = GetTransform().InverseTransformPoint({world, GetTransform().Position().z});
    // A ray to the right crosses an odd number of edges from inside.
    bool inside = false;
    for (size_t i = 0; i < mPoints.size(); ++i) {
        const Vec2 from = mPoints[i];
        const Vec2 to = mPoints[(i + 1) % mPoints.size()];
        // Level edges are skipped too, so the division below never meets zero. A corner shared by
        // a rising and a falling edge counts for both or neither.
        if ((from.y > point.y) == (to.y > point.y)) continue;
        if (point.x < glm::mix(from.x, to.x, (point.y - from.y) / (to.y - from.y))) inside = !inside;
    }
    return inside;
}

void PolygonCollider::ListFields(Fields& fields) {
    fields("points", mPoints);
}

}  // namespace Engine
