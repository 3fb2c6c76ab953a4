#pragma once

#include <array>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/input/PointerEvent.h"

namespace Engine {

class Scrollbar;

/// Moves a content node behind a viewport by drag, fling, wheel and scroll bars. Its ends are elastic.
class ScrollView : public Component, public DragHandler, public WheelHandler {
public:
    /// May be null.
    Node* Content() const;
    /// Its own node when the layout names no other.
    Node& Viewport() const;

    /// (0, 0) shows the content's bottom left and (1, 1) its top right. Beyond an end it lies outside that range.
    Vec2 NormalizedPosition() const;
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float position) { SetNormalized(0, position); }
    void SetVerticalNormalizedPosition(float position) { SetNormalized(1, position); }
    /// With the normalised position, late in each frame in which the content moved or either size changed.
    Signal<Vec2>& ValueChanged() { return mValueChanged; }

    void StopMovement();
    /// A bar shows the share of the content in view, and only where there is something to scroll to; and not at all
    /// while its owner keeps the bars hidden.
    void SetScrollbarsAllowed(bool allowed);

    void ListFields(Fields& fields) override;

    void OnDragPossible(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    /// The content and the viewport, both in the viewport's space.
    struct Extent {
        Rect view;
        Rect content;

        /// How far the content can travel.
        Vec2 Range() const { return content.Size() - view.Size(); }
        /// The move that would bring the content, shifted by `shift`, back within its ends.
        Vec2 WayBack(Vec2 shift = {}) const;
        bool operator==(const Extent&) const = default;
    };

    void OnLateFrame() override;

    Extent Measure() const;
    void SetNormalized(int axis, float position);
    void MoveContent(Vec2 shift);
    void TrackDrag(float seconds);
    void Glide(float seconds);
    /// These two update the velocity along an axis, and give the step to take.
    float Coast(int axis, float seconds);
    float Spring(int axis, float wayBack, float seconds);
    void FollowWheel(float seconds);
    void Announce();
    void ShowScrollbars(const Extent& extent, Vec2 position);

    Handle<Node> mContent;
    Handle<Node> mViewport;
    std::array<bool, 2> mScrolls{false, true};
    std::array<Handle<Scrollbar>, 2> mScrollbars;
    bool mInertia = true;
    bool mScrollbarsAllowed = true;

    bool mDragging = false;
    Vec2 mDragStartPointer;
    Vec2 mDragStartContent;
    Vec2 mLastContent;
    /// Canvas units a second.
    Vec2 mVelocity;
    Vec2 mWheelLeft;
    Extent mAnnounced;
    Signal<Vec2> mValueChanged;
};

}  // namespace Engine
