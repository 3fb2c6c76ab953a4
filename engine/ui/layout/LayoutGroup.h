#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/layout/LayoutDriver.h"
#include "engine/ui/layout/LayoutSource.h"

namespace Engine {

/// Places its node's active children, which it anchors to the top left corner. Once disabled it leaves them where
/// they are.
class LayoutGroup : public LayoutDriver, public LayoutSource {
public:
    std::optional<float> LayoutWidth() override { return ContentLength(0) + PaddingAlong(0); }
    std::optional<float> LayoutHeight() override { return ContentLength(1) + PaddingAlong(1); }
    int LayoutPriority() const override { return 1; }
    void ListFields(Fields& fields) override;

protected:
    void OnChildrenChanged() override { MarkDirty(); }

    /// What the children need along an axis, without the padding.
    virtual float ContentLength(int axis) = 0;

    /// The children that it places, as they are now.
    const std::vector<Node*>& Members();
    /// The node's size inside the padding.
    float Room(int axis) const;
    /// Where something of that length starts when it is aligned, measured from the left or the top.
    float AlignedStart(int axis, float length) const;
    static void Place(Node& child, int axis, float start, float length);

private:
    float PaddingAlong(int axis) const { return mPadding[axis] + mPadding[axis + 2]; }

    /// Left, top, right, bottom.
    Vec4 mPadding;
    Alignment mAlignment = Alignment::Center;
    std::vector<Node*> mMembers;
};

}  // namespace Engine
