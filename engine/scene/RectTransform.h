#pragma once

#include <array>

#include "engine/core/Math.h"

namespace Engine {

class Node;

/// A node's rectangle, placed in its parent's by anchors, a pivot and a size delta. It is always up to date.
/// Outside the UI it keeps its size of zero, and then has no effect on where the children are.
class RectTransform {
public:
    explicit RectTransform(Node& node) : mNode(node) {}
    RectTransform(const RectTransform&) = delete;
    RectTransform& operator=(const RectTransform&) = delete;

    /// Fractions of the parent's rectangle, (0, 0) being its bottom left.
    Vec2 AnchorMin() const { return mAnchorMin; }
    Vec2 AnchorMax() const { return mAnchorMax; }
    void SetAnchorMax(Vec2 anchor) { SetAnchors(mAnchorMin, anchor); }
    void SetAnchors(Vec2 min, Vec2 max);
    /// The fraction of its own rectangle at which the node's position lies.
    Vec2 Pivot() const { return mPivot; }
    void SetPivot(Vec2 pivot);
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    /// The size beyond the span of the anchors.
    Vec2 SizeDelta() const { return mSizeDelta; }
    void SetSizeDelta(Vec2 delta);

    /// From the anchors to the bottom left and top right corners.
    Vec2 OffsetMin() const { return AnchoredPosition() - mSizeDelta * mPivot; }
    Vec2 OffsetMax() const { return OffsetMin() + mSizeDelta; }
    void SetOffsetMin(Vec2 offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(Vec2 offset) { SetOffsets(OffsetMin(), offset); }
    void SetOffsets(Vec2 min, Vec2 max);
    /// Covers the parent exactly.
    void Stretch();

    Vec2 Size() const { return mRect.Size(); }
    /// Keeps the anchors.
    void SetSize(Vec2 size) { SetSizeDelta(size - ParentRect().Size() * (mAnchorMax - mAnchorMin)); }
    void SetWidth(float width) { SetSize({width, mRect.height}); }
    void SetHeight(float height) { SetSize({mRect.width, height}); }

    /// In the node's own space, where the pivot is the origin.
    const Rect& LocalRect() const { return mRect; }
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;

private:
    friend class Node;

    Rect ParentRect() const;
    void Refresh();

    Node& mNode;
    Vec2 mAnchorMin{0.5f};
    Vec2 mAnchorMax{0.5f};
    Vec2 mPivot{0.5f};
    Vec2 mSizeDelta;
    Rect mRect;
};

}  // namespace Engine
