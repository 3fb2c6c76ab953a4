#pragma once

#include <vector>

#include "engine/ui/input/PointerEvent.h"

namespace Engine {

/// Follows the mouse or one finger, and turns what it does into the events of the nodes under it.
class Pointer {
public:
    explicit Pointer(int id) { mEvent.pointerId = id; }

    int Id() const { return mEvent.pointerId; }
    bool IsDown() const { return mDown; }
    Node* NodeUnder() const { return mEvent.hit.node.Get(); }

    void MoveTo(Vec2 position);
    /// These act where the pointer is.
    void Press();
    void Release();
    void Wheel(Vec2 notches);
    /// Ends the press without a click, and leaves every node.
    void Cancel();

private:
    void RefreshHit();
    void Hover(Node* node);
    void Drag();
    bool HasLeftPressPoint() const;
    void EndPress(bool mayClick);

    PointerEvent mEvent;
    bool mDown = false;
    Handle<Node> mPressed;
    Handle<Node> mClickable;
    Handle<Node> mDraggable;
    /// From the graphic upwards.
    std::vector<Handle<Node>> mHovered;
    std::vector<Handle<Node>> mHoveredBefore;
};

}  // namespace Engine
