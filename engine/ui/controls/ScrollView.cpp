/*
 * Moves a content node within a viewport by drag, wheel, scrollbar and inertia, all by shifting
 * its anchored position. Measure gives both rectangles in the viewport's own space, and WayBack
 * tells how far the content must go to cover the view again. Drag events move the content at once.
 * OnLateFrame measures the speed of a drag or, without one, lets the content glide and follow the
 * wheel, then announces changes.
 */
#include "engine/ui/controls/ScrollView.h"

#include <algorithm>

#include "engine/fields/Fields.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"
#include "engine/ui/canvas/ScreenSpace.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/layout/LayoutSolver.h"

namespace Engine {
namespace {

/// Distances below this are rounding.
constexpr float kScrollSlack = 0.01f;
constexpr float kRestDistance = 0.25f;
constexpr float kRestSpeed = 10;
constexpr float kSpeedLeftAfterASecond = 0.135f;
constexpr float kWheelStep = 80;
/// Per second: how quickly the spring, the wheel and the measured drag speed close in on their targets.
constexpr float kScrollResponse = 20;
constexpr float kLongestScrollStep = 0.1f;
constexpr float kSmallestScrollHandle = 0.12f;

/// How far the content follows a pull beyond its end: less and less, and never a whole view.
float RubberStretch(float pull, float viewSize) {
    // A pull of 100 on a view of 400 gives 55 * 400 / 455, about 48; the sign of the pull is kept.
    const float eased = 0.55f * pull;
    return viewSize > 0 ? eased * viewSize / (std::abs(eased) + viewSize) : 0;
}

float ResponseOver(float seconds) {
    // The share of a gap that is closed in this time, about 0.28 for 1/60 s. Being exponential, it
    // adds up to the same at any frame rate.
    return 1 - std::exp(-kScrollResponse * seconds);
}

}  // namespace

ENGINE_COMPONENT(ScrollView);

Vec2 ScrollView::Extent::WayBack(Vec2 shift) const {
    // With a view from 0 to 100 and content from -150 to 50, the way back is +50. At most one term
    // is nonzero on an axis, as Measure makes the content no smaller than the view.
    const Vec2 way =
        glm::min(view.Min() - content.Min() - shift, 0.0f) + glm::max(view.Max() - content.Max() - shift, 0.0f);
    // Rounding is cut to exactly 0, which Glide relies on in its comparison.
    return way * glm::step(kScrollSlack, glm::abs(way));
}

Node* ScrollView::Content() const {
    return mContent.Get();
}

Node& ScrollView::Viewport() const {
    return mViewport ? *mViewport : GetNode();
}

ScrollView::Extent ScrollView::Measure() const {
    const Rect view = Viewport().GetRect().LocalRect();
    if (!mContent) return {view, view};

    // Step by step, not through the world: the result must not tremble while a dialog around the view is scaled.
    Vec2 min = mContent->GetRect().LocalRect().Min();
    Vec2 size = mContent->GetRect().Size();
    // Applies the content's own scale and position first, then those of each parent below the
    // viewport; rotation is left out.
    for (const Node* node = mContent.Get(); node && node != &Viewport(); node = node->Parent()) {
        const Vec2 scale = node->GetTransform().LocalScale();
        min = min * scale + Vec2(node->GetTransform().LocalPosition());
        size *= scale;
    }
    // Content that is smaller than the view rests at the side of its pivot.
    const Vec2 lack = glm::max(view.Size() - size, 0.0f);
    // A list 60 high with its pivot at the top lacks 40 in a view of 100: its bottom is lowered by
    // 40, and it counts as just filling the view.
    min -= lack * mContent->GetRect().Pivot();
    return {view, {min.x, min.y, size.x + lack.x, size.y + lack.y}};
}

Vec2 ScrollView::NormalizedPosition() const {
    const Extent extent = Measure();
    const Vec2 travelled = extent.view.Min() - extent.content.Min();
    // Left and top, for an axis that has nothing to scroll.
    Vec2 position(0, 1);
    for (int axis = 0; axis < 2; ++axis) {
        if (extent.Range()[axis] > kScrollSlack) position[axis] = travelled[axis] / extent.Range()[axis];
    }
    return position;
}

void ScrollView::SetNormalized(int axis, float position) {
    LayoutSolver::SolveDirty();
    const Extent extent = Measure();
    Vec2 shift;
    // With 60 travelled of a range of 240, a position of 0.5 gives 60 - 120, so the content moves
    // by -60.
    shift[axis] = (extent.view.Min() - extent.content.Min() - position * extent.Range())[axis];
    if (std::abs(shift[axis]) > kScrollSlack) MoveContent(shift);
    // Otherwise leftover speed or wheel travel would carry the content off the position just set.
    mVelocity[axis] = 0;
    mWheelLeft[axis] = 0;
}

void ScrollView::StopMovement() {
    mVelocity = {};
    mWheelLeft = {};
}

void ScrollView::MoveContent(Vec2 shift) {
    if (mContent) mContent->GetRect().SetAnchoredPosition(mContent->GetRect().AnchoredPosition() + shift);
}

void ScrollView::ListFields(Fields& fields) {
    fields("content", mContent);
    fields("viewport", mViewport);
    fields("horizontal", mScrolls[0]);
    fields("vertical", mScrolls[1]);
    fields("horizontalBar", mScrollbars[0]);
    fields("verticalBar", mScrollbars[1]);
    fields("inertia", mInertia);
}

void ScrollView::OnDragPossible(const PointerEvent& /*event*/) {
    StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    // Starts at the press, so the distance moved before the drag began isn't lost.
    const std::optional<Vec2> pointer = ScreenSpace::ToLocal(Viewport(), event.pressPosition);
    if (!mContent || !pointer) return;
    mDragging = true;
    mDragStartPointer = *pointer;
    mDragStartContent = mLastContent = mContent->GetRect().AnchoredPosition();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const std::optional<Vec2> pointer = ScreenSpace::ToLocal(Viewport(), event.position);
    if (!mDragging || !mContent || !pointer) return;
    const Extent extent = Measure();
    // Reckoned from the start of the drag and not from the last event, so the stretch doesn't
    // build up from one event to the next.
    Vec2 shift = mDragStartContent + *pointer - mDragStartPointer - mContent->GetRect().AnchoredPosition();
    const Vec2 wayBack = extent.WayBack(shift);
    for (int axis = 0; axis < 2; ++axis) {
        const float stretch = RubberStretch(wayBack[axis], extent.view.Size()[axis]);
        // The shift plus the way back stops right at the content's end; taking off the stretch,
        // which has the same sign as the way back, leaves that much of the pull beyond it.
        shift[axis] = mScrolls[axis] ? shift[axis] + wayBack[axis] - stretch : 0;
    }
    MoveContent(shift);
}

void ScrollView::OnEndDrag(const PointerEvent& /*event*/) {
    mDragging = false;
    if (!mInertia) mVelocity = {};
}

void ScrollView::OnWheel(const PointerEvent& event) {
    if (mDragging) return;
    mVelocity = {};
    if (mScrolls[1]) mWheelLeft.y -= event.wheel.y * kWheelStep;
    // A view that only scrolls sideways follows an ordinary wheel too.
    if (mScrolls[0]) mWheelLeft.x += ((mScrolls[1] ? 0 : event.wheel.y) - event.wheel.x) * kWheelStep;
}

void ScrollView::OnCreate() {
    for (int axis = 0; axis < 2; ++axis) {
        if (!mScrollbars[axis]) continue;
        mScrollbars[axis]->ValueChanged().Connect(this, [this, axis](float value) { SetNormalized(axis, value); });
    }
}

void ScrollView::OnDisable() {
    mDragging = false;
    StopMovement();
}

void ScrollView::OnLateFrame() {
    if (!mContent) return;
    LayoutSolver::SolveDirty();
    // The cap keeps a long frame from throwing the content far.
    const float seconds = std::min(Time::UnscaledDelta(), kLongestScrollStep);
    if (mDragging) {
        TrackDrag(seconds);
    } else {
        Glide(seconds);
        FollowWheel(seconds);
    }
    Announce();
}

void ScrollView::TrackDrag(float seconds) {
    // This avoids dividing by zero, and leaves mLastContent alone, so the next frame counts the
    // movement.
    if (seconds <= 0) return;
    const Vec2 position = mContent->GetRect().AnchoredPosition();
    const Vec2 speed = (position - std::exchange(mLastContent, position)) / seconds;
    mVelocity = glm::mix(mVelocity, speed, ResponseOver(seconds));
}

void ScrollView::Glide(float seconds) {
    const Vec2 wayBack = Measure().WayBack();
    Vec2 shift;
    for (int axis = 0; axis < 2; ++axis) {
        if (!mScrolls[axis]) continue;
        shift[axis] = wayBack[axis] != 0 ? Spring(axis, wayBack[axis], seconds) : Coast(axis, seconds);
    }
    MoveContent(shift);
}

float ScrollView::Coast(int axis, float seconds) {
    float& speed = mVelocity[axis];
    // The power makes the loss the same at any frame rate: a speed of 1000 falls to 135 within a
    // second.
    speed *= std::pow(kSpeedLeftAfterASecond, seconds);
    if (!mInertia || std::abs(speed) < kRestSpeed) speed = 0;
    return speed * seconds;
}

float ScrollView::Spring(int axis, float wayBack, float seconds) {
    // Critically damped, solved exactly for the step.
    float& speed = mVelocity[axis];
    // From 100 away and at rest, 0.05 s gives a decay of 0.37, a drift of -100 and a new offset of
    // about -74 from the end, so the content moves 26 and its speed becomes 736.
    const float decay = 1 - ResponseOver(seconds);
    const float drift = (speed - kScrollResponse * wayBack) * seconds;
    const float beyond = (drift - wayBack) * decay;
    speed = (speed - kScrollResponse * drift) * decay;
    if (std::abs(beyond) >= kRestDistance) return wayBack + beyond;
    speed = 0;
    return wayBack;
}

void ScrollView::FollowWheel(float seconds) {
    if (mWheelLeft == Vec2(0)) return;
    // Trims the travel to what is left before the end: 80 with 30 to go becomes 30. The sign
    // factor leaves an axis without wheel travel to the spring.
    mWheelLeft += Measure().WayBack(mWheelLeft) * glm::abs(glm::sign(mWheelLeft));
    const Vec2 step = glm::length(mWheelLeft) < kRestDistance ? mWheelLeft : mWheelLeft * ResponseOver(seconds);
    mWheelLeft -= step;
    MoveContent(step);
}

void ScrollView::SetScrollbarsAllowed(bool allowed) {
    mScrollbarsAllowed = allowed;
    LayoutSolver::SolveDirty();
    // Called directly, as Announce does nothing while the extent is unchanged.
    ShowScrollbars(Measure(), NormalizedPosition());
}

void ScrollView::Announce() {
    const Extent extent = Measure();
    // Stored before the listeners run, so a move that they make is announced in a later frame.
    if (std::exchange(mAnnounced, extent) == extent) return;
    const Vec2 position = NormalizedPosition();
    ShowScrollbars(extent, position);
    mValueChanged.Emit(position);
}

void ScrollView::ShowScrollbars(const Extent& extent, Vec2 position) {
    for (int axis = 0; axis < 2; ++axis) {
        if (!mScrollbars[axis]) continue;
        // A view of 400 over content of 1600 gives 0.25; over 8000 it gives 0.05, which is raised
        // to 0.12 for the handle.
        const float shown = extent.view.Size()[axis] / std::max(extent.content.Size()[axis], kScrollSlack);
        // A list that fits has nothing to scroll, and shows no bar.
        mScrollbars[axis]->GetNode().SetActive(mScrollbarsAllowed && shown < 1);
        mScrollbars[axis]->SetHandleSize(std::max(shown, kSmallestScrollHandle));
        // Notifying would call SetNormalized, which stops a glide.
        mScrollbars[axis]->SetValueWithoutNotify(position[axis]);
    }
}

}  // namespace Engine
