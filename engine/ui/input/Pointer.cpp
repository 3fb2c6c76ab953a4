/*
 * Turns the moves, presses and releases of one pointer into events for nodes. A move tests anew
 * what is hit and updates the chain of hovered nodes. A press fixes which nodes get the release,
 * the click and the drag, wherever the pointer goes next; a drag that begins takes the first two
 * away from other nodes. mEvent holds the state that is sent along with each event.
 */
#include "engine/ui/input/Pointer.h"

#include <algorithm>

#include "engine/core/Device.h"
#include "engine/render/Camera.h"
#include "engine/ui/ComponentSearch.h"
#include "engine/ui/input/Input.h"

namespace Engine {
namespace {

/// Of the screen's height: 10 pixels at 720.
constexpr float kDragThreshold = 1.0f / 72;

Node* DraggableAt(Node* node) {
    node = NearestWith<DragHandler>(node);
    return !node || EnabledComponent<DragHandler>(*node)->TakesDrags() ? node : DraggableAt(node->Parent());
}

}  // namespace

void Pointer::MoveTo(Vec2 position) {
    // The exchange stores the new position and yields the old one: from (10, 5) to (13, 9) the
    // delta is (3, 4).
    mEvent.delta = position - std::exchange(mEvent.position, position);
    RefreshHit();
    if (mDown && mEvent.delta != Vec2(0)) Drag();
}

void Pointer::Press() {
    mDown = true;
    mEvent.delta = {};
    mEvent.pressPosition = mEvent.position;
    mEvent.pressHit = mEvent.hit;
    mClickable = NearestWith<PointerClickHandler>(NodeUnder());
    mDraggable = DraggableAt(NodeUnder());
    mPressed = NearestWith<PointerDownHandler>(NodeUnder());
    // A node that handles only releases gets the press when no node on the way up handles presses.
    if (!mPressed) mPressed = NearestWith<PointerUpHandler>(NodeUnder());
    // A control keeps the press to itself, even when it has no use for a click.
    if (mPressed && mClickable && !mClickable->IsUnder(*mPressed)) mClickable = nullptr;

    Send(mPressed.Get(), &PointerDownHandler::OnPointerDown, mEvent);
    Send(mDraggable.Get(), &DragHandler::OnDragPossible, mEvent);
}

void Pointer::Release() {
    if (!mDown) return;
    mEvent.delta = {};
    EndPress(true);
    // A lifted finger is over nothing, whereas the mouse stays where it is.
    if (Id() != Input::kMouse) Hover(nullptr);
}

void Pointer::Wheel(Vec2 notches) {
    RefreshHit();
    mEvent.wheel = notches;
    Send(NearestWith<WheelHandler>(NodeUnder()), &WheelHandler::OnWheel, mEvent);
    mEvent.wheel = {};
}

void Pointer::Cancel() {
    if (mDown) EndPress(false);
    // Comes last, since EndPress hovers over whatever it finds under the pointer.
    Hover(nullptr);
}

void Pointer::RefreshHit() {
    mEvent.hit = Input::HitTest(mEvent.position);
    Hover(NodeUnder());
}

void Pointer::Hover(Node* node) {
    // The old chain is kept for comparison. Moving between two children of one button leaves the
    // button in both chains, so it hears neither exit nor enter.
    mHovered.swap(mHoveredBefore);
    mHovered.clear();
    for (; node; node = node->Parent()) mHovered.emplace_back(node);

    const auto sendToThoseMissing = [this](const auto& nodes, const auto& from, auto method) {
        for (const Handle<Node>& each : nodes) {
            if (std::ranges::find(from, each) == from.end()) Send(each.Get(), method, mEvent);
        }
    };
    sendToThoseMissing(mHoveredBefore, mHovered, &PointerHoverHandler::OnPointerExit);
    sendToThoseMissing(mHovered, mHoveredBefore, &PointerHoverHandler::OnPointerEnter);
}

void Pointer::Drag() {
    const DragHandler* handler = mDraggable ? EnabledComponent<DragHandler>(*mDraggable) : nullptr;
    if (!handler) return;
    // Checked only until the drag begins; coming back to the press point does not stop it.
    if (!mEvent.dragging) {
        if (!handler->DragsAtOnce() && !HasLeftPressPoint()) return;
        mEvent.dragging = true;
        if (mClickable != mDraggable) mClickable = nullptr;
        // Cleared as it is sent, so that this node gets no second OnPointerUp when the press ends.
        if (mPressed != mDraggable) Send(std::exchange(mPressed, {}).Get(), &PointerUpHandler::OnPointerUp, mEvent);
        Send(mDraggable.Get(), &DragHandler::OnBeginDrag, mEvent);
    }
    Send(mDraggable.Get(), &DragHandler::OnDrag, mEvent);
}

bool Pointer::HasLeftPressPoint() const {
    // At a height of 1440 the threshold is about 20 pixels.
    const float threshold = kDragThreshold * static_cast<float>(Screen::Height());
    return glm::distance(mEvent.position, mEvent.pressPosition) >= threshold;
}

void Pointer::EndPress(bool mayClick) {
    // Handlers called from here on already see the pointer as up.
    mDown = false;
    Send(mPressed.Get(), &PointerUpHandler::OnPointerUp, mEvent);
    // Only now: a button that shrank under the press has its whole size again.
    RefreshHit();
    if (mayClick && NearestWith<PointerClickHandler>(NodeUnder()) == mClickable.Get())
        Send(mClickable.Get(), &PointerClickHandler::OnPointerClick, mEvent);
    if (mEvent.dragging) Send(mDraggable.Get(), &DragHandler::OnEndDrag, mEvent);
    // Cleared last, so that up, click and end drag can all tell whether the press became a drag.
    mEvent.dragging = false;
}

}  // namespace Engine
