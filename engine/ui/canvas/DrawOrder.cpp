/*
 * Lists active nodes parent before child, then sorts them by the place of the canvas that draws
 * them. Layout is solved first. The sort is stable, so the nodes of one canvas keep their tree
 * order.
 */
#include "engine/ui/canvas/DrawOrder.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasIndex.h"
#include "engine/ui/layout/LayoutSolver.h"

namespace Engine {
namespace {

void CollectActiveNodes(Node& node, std::vector<Node*>& into) {
    if (!node.IsActiveInHierarchy()) return;
    into.push_back(&node);
    for (int i = 0; i < node.ChildCount(); ++i) CollectActiveNodes(node.Child(i), into);
}

/// The place, among the canvases, of the one that draws the node; -1 when none does.
ptrdiff_t CanvasRankOf(const Node* node, std::span<const CanvasIndex::Entry> canvases) {
    for (; node; node = node->Parent()) {
        // A nested canvas that doesn't sort by itself isn't in the list, so the climb goes on to
        // the one above.
        const auto found =
            std::ranges::find(canvases, node, [](const auto& entry) { return &entry.canvas->GetNode(); });
        if (found != canvases.end()) return found - canvases.begin();
    }
    return -1;
}

}  // namespace

std::vector<Node*> NodesInDrawOrder(const std::vector<Node*>& roots) {
    LayoutSolver::SolveDirty();
    std::vector<Node*> nodes;
    for (Node* root : roots) CollectActiveNodes(*root, nodes);
    const auto canvases = CanvasIndex::Current().InDrawOrder();
    // Nodes with rank -1 come first, behind those of the canvases.
    std::ranges::stable_sort(nodes, {}, [&](const Node* node) { return CanvasRankOf(node, canvases); });
    return nodes;
}

}  // namespace Engine
