/*
 * Works out a node's rectangle from its parent's and passes changes down the tree. The setters for
 * anchors, pivot and size end in Refresh, which updates the children before any hook hears of the
 * change.
 */
#include "engine/scene/RectTransform.h"

#include "engine/scene/Node.h"

namespace Engine {

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    mAnchorMin = min;
    mAnchorMax = max;
    Refresh();
}

void RectTransform::SetPivot(Vec2 pivot) {
    mPivot = pivot;
    Refresh();
}

Vec2 RectTransform::AnchoredPosition() const {
    return mNode.GetTransform().mOffset;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    Transform& transform = mNode.GetTransform();
    transform.SetOffset({position, transform.mOffset.z});
}

void RectTransform::SetSizeDelta(Vec2 delta) {
    mSizeDelta = delta;
    Refresh();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    // With a pivot of 0.5, offsets 10 and 110 give position 60 and size delta 100.
    SetAnchoredPosition(min + (max - min) * mPivot);
    SetSizeDelta(max - min);
}

void RectTransform::Stretch() {
    SetAnchors(Vec2(0), Vec2(1));
    SetOffsets({}, {});
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const Transform& transform = mNode.GetTransform();
    const Vec2 min = mRect.Min();
    const Vec2 max = mRect.Max();
    return {transform.TransformPoint({min, 0}), transform.TransformPoint({min.x, max.y, 0}),
            transform.TransformPoint({max, 0}), transform.TransformPoint({max.x, min.y, 0})};
}

Rect RectTransform::ParentRect() const {
    return mNode.Parent() ? mNode.Parent()->GetRect().mRect : Rect();
}

void RectTransform::Refresh() {
    const Rect parent = ParentRect();
    const Vec2 span = mAnchorMax - mAnchorMin;
    mNode.GetTransform().SetAnchorPoint(parent.Min() + parent.Size() * (mAnchorMin + span * mPivot));

    // A parent 200 wide, anchors 0 to 1 and a delta of -20 give a width of 180; with a pivot of
    // 0.5 the left edge is at -90.
    const Vec2 size = parent.Size() * span + mSizeDelta;
    const Rect rect{-size.x * mPivot.x, -size.y * mPivot.y, size.x, size.y};
    // An unchanged rectangle ends the spread here, without hooks.
    if (std::exchange(mRect, rect) == rect) return;
    for (int i = 0; i < mNode.ChildCount(); ++i) mNode.Child(i).GetRect().Refresh();
    mNode.RectChanged();
}

}  // namespace Engine
