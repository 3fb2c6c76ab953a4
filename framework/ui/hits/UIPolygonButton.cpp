/*
 * Narrows an image's hit test to a polygon collider, tested in world space.
 */
#include "framework/ui/hits/UIPolygonButton.h"

#include "engine/render/Camera.h"
#include "engine/scene/PolygonCollider.h"

namespace KF {

using namespace Engine;

ENGINE_COMPONENT(UIPolygonButton);

PolygonCollider* UIPolygonButton::Polygon() {
    // Looked up again while null, so a collider added later is found.
    if (!areaPolygon) areaPolygon = GetNode().GetComponent<PolygonCollider>();
    return areaPolygon.Get();
}

bool UIPolygonButton::AcceptsHit(Vec2 screenPoint, const Camera& camera) {
    // Without a polygon every hit is refused.
    return Polygon() && Polygon()->OverlapPoint(camera.ScreenToWorldPoint({screenPoint, 0}));
}

}  // namespace KF
