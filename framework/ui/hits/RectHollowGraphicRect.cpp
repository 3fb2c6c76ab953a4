/*
 * Leaves a hole in the hit area by testing the pointer against another node's rectangle, in that
 * node's own space.
 */
#include "framework/ui/hits/RectHollowGraphicRect.h"

#include "engine/fields/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/canvas/ScreenSpace.h"

namespace KF {

using namespace Engine;

ENGINE_COMPONENT(RectHollowGraphicRect);

bool RectHollowGraphicRect::AcceptsHit(Vec2 screenPoint, const Camera& camera) {
    // With no such node, or a hidden one, there is no hole.
    if (!Hollow || !Hollow->IsActiveInHierarchy()) return true;
    const std::optional<Vec2> point = ScreenSpace::ToLocal(*Hollow, screenPoint, camera);
    return !point || !Hollow->GetRect().LocalRect().Contains(*point);
}

void RectHollowGraphicRect::ListFields(Fields& fields) {
    GraphicRect::ListFields(fields);
    fields("Hollow", Hollow);
}

}  // namespace KF
