/*
 * Gives each kind of pointer event a signal of its own. The pointer calls the private overrides
 * through the handler interfaces, each emits the event it was given, and other code listens
 * through the public accessors.
 */
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/input/PointerEvent.h"

namespace Engine {

/// Turns its node's pointer events into signals, for code that is not a component. While it is enabled it takes them
/// all, listened to or not.
class PointerRelay : public Component,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public PointerHoverHandler,
                     public DragHandler {
public:
    using Event = Signal<const PointerEvent&>;

    // These refer to the relay's own members, so they must not be used after it is gone.
    Event& Pressed() { return mPressed; }
    Event& Released() { return mReleased; }
    Event& Clicked() { return mClicked; }
    Event& Entered() { return mEntered; }
    Event& Exited() { return mExited; }
    Event& DragBegan() { return mDragBegan; }
    Event& Dragged() { return mDragged; }
    Event& DragEnded() { return mDragEnded; }

    bool AnswersClicks() const override;

private:
    // The event is passed on by reference and changes with the pointer; a listener that needs it
    // later has to copy it.
    void OnPointerDown(const PointerEvent& event) override { mPressed.Emit(event); }
    void OnPointerUp(const PointerEvent& event) override { mReleased.Emit(event); }
    void OnPointerClick(const PointerEvent& event) override { mClicked.Emit(event); }
    void OnPointerEnter(const PointerEvent& event) override { mEntered.Emit(event); }
    void OnPointerExit(const PointerEvent& event) override { mExited.Emit(event); }
    // TakesDrags keeps its default of true, so a relay inside a draggable list keeps drags that
    // start on it from the list.
    void OnBeginDrag(const PointerEvent& event) override { mDragBegan.Emit(event); }
    void OnDrag(const PointerEvent& event) override { mDragged.Emit(event); }
    void OnEndDrag(const PointerEvent& event) override { mDragEnded.Emit(event); }

    Event mPressed;
    Event mReleased;
    Event mClicked;
    Event mEntered;
    Event mExited;
    Event mDragBegan;
    Event mDragged;
    Event mDragEnded;
};

}  // namespace Engine
