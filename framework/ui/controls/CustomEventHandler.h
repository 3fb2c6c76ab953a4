/*
 * Turns the pointer callbacks of one node into signals, so that other code can react without
 * deriving a handler of its own. Each override emits the matching signal at once with the event it
 * was given; nothing is stored or filtered.
 */
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/input/PointerEvent.h"

namespace KF {

/// Hands its node's pointer events to whoever listens.
class CustomEventHandler : public Engine::Component,
                           public Engine::DragHandler,
                           public Engine::PointerClickHandler,
                           public Engine::PointerDownHandler,
                           public Engine::PointerUpHandler,
                           public Engine::PointerHoverHandler {
public:
    using Event = const Engine::PointerEvent&;

    // Listeners get a reference to the event, not a copy; one that needs its data later should
    // copy it.
    Engine::Signal<Event> ActionDrag;
    Engine::Signal<Event> ActionEndDrag;
    Engine::Signal<Event> ActionPointerClick;
    Engine::Signal<Event> ActionPointerDown;
    Engine::Signal<Event> ActionPointerUp;
    Engine::Signal<Event> ActionPointerEnter;
    Engine::Signal<Event> ActionPointerExit;

    void OnDrag(Event event) override { ActionDrag.Emit(event); }
    void OnEndDrag(Event event) override { ActionEndDrag.Emit(event); }
    void OnPointerClick(Event event) override { ActionPointerClick.Emit(event); }
    void OnPointerDown(Event event) override { ActionPointerDown.Emit(event); }
    void OnPointerUp(Event event) override { ActionPointerUp.Emit(event); }
    void OnPointerEnter(Event event) override { ActionPointerEnter.Emit(event); }
    void OnPointerExit(Event event) override { ActionPointerExit.Emit(event); }
    // Only ActionPointerClick counts here: a node listened to for drags alone answers false.
    bool AnswersClicks() const override { return ActionPointerClick.HasListeners(); }
};

}  // namespace KF
