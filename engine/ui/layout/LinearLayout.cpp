/*
 * Lines up the members along mAxis with spacing between them, and aligns each one by itself on the
 * other axis. ContentLength gives the length this takes, both as the group's own preferred size
 * and as the starting point of ArrangeAlong, so the two agree as long as both measure through
 * ChildLength. Spare room is shared out, but nothing shrinks when the members need more than there
 * is.
 */
#include "engine/ui/layout/LinearLayout.h"

#include <algorithm>

#include "engine/fields/Fields.h"
#include "engine/ui/ComponentSearch.h"
#include "engine/ui/layout/LayoutItem.h"
#include "engine/ui/layout/LayoutSolver.h"
#include "engine/ui/layout/SizeFitter.h"

namespace Engine {

ENGINE_COMPONENT(HorizontalLayout);
ENGINE_COMPONENT(VerticalLayout);

void LinearLayout::Arrange(int axis) {
    if (axis == mAxis) {
        ArrangeAlong();
    } else {
        ArrangeAcross(axis);
    }
}

void LinearLayout::ListFields(Fields& fields) {
    LayoutGroup::ListFields(fields);
    fields("spacing", mSpacing);
    fields("childWidth", mSizing[0]);
    fields("childHeight", mSizing[1]);
}

float LinearLayout::ContentLength(int axis) {
    const std::vector<Node*>& members = Members();
    float length = 0;
    for (Node* child : members) {
        const float own = ChildLength(*child, axis);
        // Spacing goes before each member but the first; across the line the longest member
        // decides. Without members the length is 0.
        length = axis == mAxis ? length + own + (child == members.front() ? 0 : mSpacing) : std::max(length, own);
    }
    return length;
}

float LinearLayout::ChildLength(Node& child, int axis) const {
    // One that stretches starts from nothing, or from what its LayoutItem says: its present size is the last result.
    if (axis == mAxis && ShareOf(child) > 0) {
        auto* item = EnabledComponent<LayoutItem>(child);
        return !item ? 0 : (axis == 0 ? item->LayoutWidth() : item->LayoutHeight()).value_or(0);
    }
    // A fitter sets the child to its preferred size when its turn comes, so the group has to
    // reckon with that size already.
    const auto* fitter = EnabledComponent<SizeFitter>(child);
    const bool keepsSize = mSizing[axis] == ChildSizing::Own && !(fitter && fitter->Fits(axis));
    return keepsSize ? child.GetRect().Size()[axis] : LayoutSolver::PreferredSize(child, axis);
}

float LinearLayout::ShareOf(const Node& child) const {
    const auto* item = EnabledComponent<LayoutItem>(child);
    // A positive Flexible counts even when the group's sizing is not Fill, and replaces the share
    // of 1 when it is.
    if (item && item->Flexible() > 0) return item->Flexible();
    return mSizing[mAxis] == ChildSizing::Fill ? 1 : 0;
}

void LinearLayout::ArrangeAlong() {
    const float needed = ContentLength(mAxis);
    const std::vector<Node*>& members = Members();
    float shares = 0;
    for (const Node* child : members) shares += ShareOf(*child);
    // With room 310, spacing 10, a fixed member of 50 and two that start from 0 with shares 1 and
    // 3, needed is 70 and spare 240, so they get 60 and 180.
    const float spare = shares > 0 ? std::max(Room(mAxis) - needed, 0.0f) : 0;

    float start = AlignedStart(mAxis, needed + spare);
    for (Node* child : members) {
        const float length = ChildLength(*child, mAxis) + (spare > 0 ? spare * ShareOf(*child) / shares : 0);
        Place(*child, mAxis, start, length);
        start += length + mSpacing;
    }
}

void LinearLayout::ArrangeAcross(int axis) {
    for (Node* child : Members()) {
        const float length = mSizing[axis] == ChildSizing::Fill ? Room(axis) : ChildLength(*child, axis);
        Place(*child, axis, AlignedStart(axis, length), length);
    }
}

}  // namespace Engine
