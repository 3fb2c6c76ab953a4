/*
 * Applies the sorting order once, at start; setting the fields later moves nothing by itself.
 */
#include "framework/ui/controls/UIDepth.h"

#include "engine/fields/Fields.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/HitTester.h"

namespace KF {

using namespace Engine;

ENGINE_COMPONENT(UIDepth);

void UIDepth::ListFields(Fields& fields) {
    fields("order", order);
    fields("isUI", isUI);
}

void UIDepth::OnStart() {
    if (!isUI) {
        for (auto* renderer : GetNode().GetComponentsInChildren<Renderer>(true)) renderer->SetSortingOrder(order);
        return;
    }
    auto* canvas = GetNode().GetComponent<Canvas>();
    // A canvas made here gets a HitTester beside it, while one already on the node is used with
    // whatever components it has.
    if (!canvas) {
        canvas = &GetNode().AddComponent<Canvas>();
        GetNode().AddComponent<HitTester>();
    }
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(order);
}

}  // namespace KF
