/*
 * Collects the children that a layout places, finds where aligned content starts, and writes a
 * child's rect one axis at a time.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/fields/Fields.h"
#include "engine/ui/ComponentSearch.h"
#include "engine/ui/layout/LayoutItem.h"

namespace Engine {

void LayoutGroup::ListFields(Fields& fields) {
    fields("padding", mPadding);
    fields("align", mAlignment);
}

// Each call refills the same vector, so a caller must not be walking the list when Members runs
// again.
const std::vector<Node*>& LayoutGroup::Members() {
    mMembers.clear();
    for (int i = 0; i < GetNode().ChildCount(); ++i) {
        Node& child = GetNode().Child(i);
        const auto* item = EnabledComponent<LayoutItem>(child);
        if (child.IsActiveInHierarchy() && !(item && item->IsIgnored())) mMembers.push_back(&child);
    }
    return mMembers;
}

float LayoutGroup::Room(int axis) const {
    return GetRect().Size()[axis] - PaddingAlong(axis);
}

float LayoutGroup::AlignedStart(int axis, float length) const {
    const int index = static_cast<int>(mAlignment);
    // The alignments count row by row: index 5 gives 2 / 2 = 1 along x and 1 / 2 = 0.5 along y.
    const float fraction = static_cast<float>(axis == 0 ? index % 3 : index / 3) / 2;
    return mPadding[axis] + (Room(axis) - length) * fraction;
}

void LayoutGroup::Place(Node& child, int axis, float start, float length) {
    RectTransform& rect = child.GetRect();
    Vec2 size = rect.Size();
    size[axis] = length;
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetSizeDelta(size);

    Vec2 position = rect.AnchoredPosition();
    // Anchored y points up while `start` counts down: start 20, length 40 and pivot 0.5 give -20 -
    // 20 = -40.
    position[axis] = axis == 0 ? start + length * rect.Pivot().x : -start - length * (1 - rect.Pivot().y);
    rect.SetAnchoredPosition(position);
}

}  // namespace Engine
