/*
 * Works out which graphics each canvas draws, in one depth-first walk that is repeated only when
 * the structure revision has moved. Walk hands its Context down by value, so what a node adds
 * reaches its own subtree and not its siblings. The links between groups and between clips are set
 * on the way, and run on through nested canvases.
 */
#include "engine/ui/canvas/CanvasIndex.h"

#include <algorithm>

#include "engine/core/PerRun.h"
#include "engine/scene/Revision.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ComponentSearch.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/canvas/RectClip.h"

namespace Engine {

CanvasIndex& CanvasIndex::Current() {
    return PerRun<CanvasIndex>();
}

void CanvasIndex::Refresh() {
    if (std::exchange(mStructure, Revision::sStructure) == Revision::sStructure) return;
    mCanvases.clear();
    Walk(Scene::Current().Root(), {});
}

std::span<const CanvasIndex::Entry> CanvasIndex::InDrawOrder() {
    Refresh();
    // Sorted on each call, not only after a walk. A larger z lies further back, and ties keep the
    // order of the walk.
    std::ranges::sort(mCanvases, {}, [](const Entry& entry) {
        return std::tuple(entry.canvas->SortingOrder(), -entry.canvas->GetTransform().Position().z, entry.treeOrder);
    });
    return mCanvases;
}

void CanvasIndex::Walk(const Node& node, Context context) {
    if (auto* canvas = node.GetComponent<Canvas>()) EnterCanvas(*canvas, context);
    if (auto* group = EnabledComponent<CanvasGroup>(node)) group->mOuter = std::exchange(context.group, group);
    if (context.canvas && !context.hidden) {
        ForEachEnabled<Graphic>(node, [&](Graphic& graphic) {
            context.canvas->mItems.push_back({&graphic, context.group, context.clip});
        });
    }
    if (node.ChildCount() == 0) return;

    // Set after the node's own graphics are listed, so a clip cuts only what lies below its node.
    if (auto* clip = EnabledComponent<RectClip>(node)) clip->mOuter = std::exchange(context.clip, clip);
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (node.Child(i).IsActiveInHierarchy()) Walk(node.Child(i), context);
    }
}

void CanvasIndex::EnterCanvas(Canvas& canvas, Context& context) {
    canvas.mItems.clear();
    if (!canvas.IsActiveAndEnabled()) context.hidden = true;
    // A nested canvas that doesn't sort by itself stays empty; its graphics go to the one above.
    if (context.hidden || (context.canvas && !canvas.OverridesSorting())) return;
    context.canvas = &canvas;
    mCanvases.push_back({&canvas, static_cast<int>(mCanvases.size())});
}

}  // namespace Engine
