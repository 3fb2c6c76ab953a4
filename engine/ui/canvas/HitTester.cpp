#include "engine/ui/canvas/HitTester.h"

#include <ranges>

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
    for (const CanvasIndex::Entry& entry : CanvasIndex::Current().InDrawOrder() | std::views::reverse) {
        if (!EnabledComponent<HitTester>(entry.canvas->GetNode())) continue;
        if (const PointerHit hit = HitIn(*entry.canvas, screenPoint); hit.node) return hit;
    }
    return {};
}

PointerHit HitTester::HitIn(Canvas& canvas, Vec2 screenPoint) {
    Camera* camera = canvas.GetCamera();
    if (!camera) return {};
    const Vec2 world = camera->ScreenToWorldPoint({screenPoint, 0});
    for (const CanvasItem& item : canvas.Items() | std::views::reverse) {
        if (!item.graphic->IsHitTarget() || (item.group && !item.group->CombinedBlocksHits())) continue;
        if (item.clip && !item.clip->WorldRect().Contains(world)) continue;
        if (item.graphic->IsHitAt(screenPoint, *camera)) return {item.graphic->GetNode(), camera};
    }
    return {};
}

}  // namespace Engine
