/*
 * Finds what lies under the pointer by going through the canvases and their items in reverse draw
 * order, so the first hit is the frontmost. A canvas without a camera, or without an enabled
 * HitTester on its node, is passed over and doesn't shield those behind it.
 */
#include "engine/ui/canvas/HitTester.h"

#include "engine/render/Camera.h"
#include "engine/ui/ComponentSearch.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/CanvasIndex.h"
#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/canvas/RectClip.h"

namespace Engine {

ENGINE_COMPONENT(HitTester);

PointerHit HitTester::TopmostHit(Vec2 screenPoint) {
    const auto entries = CanvasIndex::Current().InDrawOrder();
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        if (!EnabledComponent<HitTester>(entry->canvas->GetNode())) continue;
        if (const PointerHit hit = HitIn(*entry->canvas, screenPoint); hit.node) return hit;
    }
    return {};
}

PointerHit HitTester::HitIn(Canvas& canvas, Vec2 screenPoint) {
    Camera* camera = canvas.GetCamera();
    if (!camera) return {};
    const Vec2 world = camera->ScreenToWorldPoint({screenPoint, 0});
    const std::vector<CanvasItem>& items = canvas.Items();
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        // Opacity plays no part here: a group faded to 0 still lets its graphics be hit while it
        // blocks hits.
        if (!item->graphic->IsHitTarget() || (item->group && !item->group->CombinedBlocksHits())) continue;
        if (item->clip && !item->clip->WorldRect().Contains(world)) continue;
        if (item->graphic->IsHitAt(screenPoint, *camera)) return {item->graphic->GetNode(), camera};
    }
    return {};
}

}  // namespace Engine
