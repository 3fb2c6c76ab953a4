#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace Engine {

class Camera;
class Node;

/// The graphic under a point of the screen, and the camera that shows it. Both are null over nothing.
struct PointerHit {
    Handle<Node> node;
    Handle<Camera> camera;
};

/// The state of the mouse or of one finger. Positions are screen pixels from the bottom left.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position;
    /// Since the last event of this pointer.
    Vec2 delta;
    Vec2 pressPosition;
    /// Notches of the wheel; up and right are positive.
    Vec2 wheel;
    /// What lies under the pointer now, and what lay under it when it was pressed.
    PointerHit hit;
    PointerHit pressHit;
    bool dragging = false;
};

// A component takes pointer events by deriving from these. An event goes to the nearest node, from the graphic that
// was hit upwards, with an enabled handler for it. A release sends up, click and end drag, in that order.

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
    /// False while a press would do nothing.
    virtual bool AnswersPresses() const { return true; }
};

/// Goes to the node that took the press, wherever the pointer is; also when another node's drag takes the press over.
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// Pressed and released over the same node, with no other node's drag in between.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
    /// False while a click would do nothing.
    virtual bool AnswersClicks() const { return true; }
};

/// Every node from the graphic upwards is told, not only the nearest.
class PointerHoverHandler {
public:
    virtual ~PointerHoverHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    /// A press that may become this handler's drag.
    virtual void OnDragPossible(const PointerEvent& /*event*/) {}
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
    /// While it is false, drags go to the nodes above.
    virtual bool TakesDrags() const { return true; }
    /// True when the first move starts the drag, however small it is.
    virtual bool DragsAtOnce() const { return false; }
};

class WheelHandler {
public:
    virtual ~WheelHandler() = default;
    virtual void OnWheel(const PointerEvent& event) = 0;
};

}  // namespace Engine
