/*
 * Draws a tree of graphics as one sorted unit. CanvasIndex works out which items belong to which
 * canvas, and Draw goes through them in order with one Paint, adjusted for each item's clip and
 * group. Sorting order and camera are looked up through the enclosing canvases when a canvas has
 * none of its own.
 */
#include "engine/ui/canvas/Canvas.h"

#include "engine/fields/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Revision.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/CanvasIndex.h"
#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/canvas/RectClip.h"

namespace Engine {

ENGINE_COMPONENT(Canvas);

void Canvas::SetOverrideSorting(bool overrideSorting) {
    // Overriding decides which canvas draws the graphics, so a real change counts as one of
    // structure.
    if (std::exchange(mOverrideSorting, overrideSorting) != overrideSorting) Revision::TouchStructure();
}

int Canvas::EffectiveOrder() const {
    // A canvas that overrides stops the climb. Without overrides, the outermost canvas decides for
    // all those nested in it.
    const Canvas* outer = mOverrideSorting ? nullptr : Outer();
    return outer ? outer->EffectiveOrder() : SortingOrder();
}

Camera* Canvas::GetCamera() const {
    if (mCamera) return mCamera.Get();
    const Canvas* outer = Outer();
    return outer ? outer->GetCamera() : Camera::OfLayer(GetNode().GetLayer());
}

Canvas* Canvas::Outer() const {
    // The search starts at the parent so that a canvas does not find itself.
    const Node* parent = GetNode().Parent();
    return parent ? parent->GetComponentInParent<Canvas>() : nullptr;
}

const std::vector<CanvasItem>& Canvas::Items() {
    CanvasIndex::Current().Refresh();
    if (!IsActiveAndEnabled()) mItems.clear();
    return mItems;
}

void Canvas::Draw(DrawList& list) {
    Paint paint;
    const RectClip* clip = nullptr;
    for (const CanvasItem& item : Items()) {
        // The clip's rectangle is worked out again only where the clip differs from the previous
        // item's.
        if (std::exchange(clip, item.clip) != item.clip)
            paint.clip = clip ? std::optional(clip->WorldRect()) : std::nullopt;
        paint.tint.a = item.group ? item.group->CombinedAlpha() : 1;
        item.graphic->Draw(list, paint);
    }
}

void Canvas::ListFields(Fields& fields) {
    Drawable::ListFields(fields);
    fields("overrideSorting", mOverrideSorting);
    fields("camera", mCamera);
    fields("extraChannels", mExtraChannels);
}

}  // namespace Engine
