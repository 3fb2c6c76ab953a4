/*
 * Queues the topmost node of each changed layout and later arranges its tree, all of it along x
 * and then all of it along y. MarkDirty fills the queue and SolveDirty works it off through Solve,
 * sharing one PendingLayouts. While a tree is arranged, its groups and fitters come back to
 * PreferredSize for the sizes they need.
 */
#include "engine/ui/layout/LayoutSolver.h"

#include <algorithm>

#include "engine/core/PerRun.h"
#include "engine/ui/ComponentSearch.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/layout/SizeFitter.h"

namespace Engine::LayoutSolver {
namespace {

struct PendingLayouts {
    std::vector<Handle<Node>> roots;
    /// The tree that is being laid out. What that changes inside it needs no further pass.
    const Node* solving = nullptr;
};

void ArrangeTree(Node& node, int axis) {
    if (!node.IsActiveInHierarchy()) return;
    // The fitter settles the node's size before the group divides it, and parents go before
    // children, whose own groups need the size just given.
    if (auto* fitter = EnabledComponent<SizeFitter>(node)) fitter->Arrange(axis);
    if (auto* group = EnabledComponent<LayoutGroup>(node)) group->Arrange(axis);
    for (int i = 0; i < node.ChildCount(); ++i) ArrangeTree(node.Child(i), axis);
}

}  // namespace

void MarkDirty(Node& node) {
    if (!node.IsActiveInHierarchy()) return;
    Node* root = &node;
    while (root->Parent() && EnabledComponent<LayoutGroup>(*root->Parent())) root = root->Parent();
    if (!EnabledComponent<LayoutDriver>(*root)) return;

    auto& pending = PerRun<PendingLayouts>();
    if (pending.solving && root->IsUnder(*pending.solving)) return;
    if (std::ranges::find(pending.roots, Handle(root)) == pending.roots.end()) pending.roots.emplace_back(root);
}

void SolveDirty() {
    auto& pending = PerRun<PendingLayouts>();
    if (pending.solving) return;
    // By index: a tree whose size changes may make the group around it dirty.
    for (size_t i = 0; i < pending.roots.size(); ++i) {
        // The entry is emptied before solving, so a root that is marked again by a later tree is
        // not found in the list and is queued anew.
        if (Node* root = std::exchange(pending.roots[i], nullptr).Get()) Solve(*root);
    }
    pending.roots.clear();
}

void Solve(Node& node) {
    auto& pending = PerRun<PendingLayouts>();
    const Node* outer = std::exchange(pending.solving, &node);
    for (int axis = 0; axis < 2; ++axis) Guarded([&] { ArrangeTree(node, axis); });
    pending.solving = outer;
}

// Pairs compare by priority before size, and an empty optional ranks below both: 100 at priority 2
// beats 300 at priority 1.
float PreferredSize(Node& node, int axis) {
    std::optional<std::pair<int, float>> best;
    ForEachEnabled<LayoutSource>(node, [&](LayoutSource& source) {
        if (const std::optional<float> size = axis == 0 ? source.LayoutWidth() : source.LayoutHeight())
            best = std::max(best, std::optional(std::pair(source.LayoutPriority(), *size)));
    });
    return best ? best->second : node.GetRect().Size()[axis];
}

}  // namespace Engine::LayoutSolver
