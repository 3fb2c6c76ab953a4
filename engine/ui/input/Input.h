#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/ui/input/KeyEvent.h"
#include "engine/ui/input/PointerEvent.h"

namespace Engine {

class Pointer;

/// The pointer and the keyboard. The host feeds it between frames, in screen pixels from the bottom left; what it was
/// fed reaches the UI, in order, at the start of the next frame.
class Input {
public:
    /// The mouse's pointer id; a finger has any other.
    static constexpr int kMouse = 0;

    Input();
    ~Input();

    static Input& Current();

    void Press(Vec2 position, int pointerId = kMouse);
    void Move(Vec2 position, int pointerId = kMouse);
    /// Where the pointer last was.
    void Release(int pointerId = kMouse);
    /// Notches, at the mouse's position; up and right are positive.
    void Wheel(Vec2 notches);
    /// Ends every press without a click, as when the window loses the pointer.
    void CancelPresses();
    void PressKey(Key key, bool shift = false);
    /// UTF-8.
    void Type(std::string text);

    /// For Runtime.
    void Dispatch();
    /// Something waits for the next frame, or a pointer is down, which its handlers may follow from frame to frame.
    bool IsEngaged() const;

    /// While it is off, a press is ignored as long as another pointer is down.
    void SetMultiTouch(bool multiTouch) { mMultiTouch = multiTouch; }

    /// The node that takes the keyboard; null when none does.
    Node* Focus() const;
    /// Takes effect at once. Null clears it.
    void SetFocus(Node* node);

    /// The graphic that a press at the point would land on.
    static PointerHit HitTest(Vec2 position);
    /// The node that would act on a tap at the point; null when a tap there would do nothing.
    static Node* TapTarget(Vec2 position);

private:
    struct PointerAction {
        enum class Kind { Press, Move, Release, Wheel, Cancel };
        Kind kind;
        int pointerId;
        Vec2 value;
    };
    using Action = std::variant<PointerAction, KeyEvent, std::string>;

    void Apply(const PointerAction& action);
    void Apply(const KeyEvent& event);
    void Apply(const std::string& text);
    void ApplyPress(Pointer& pointer, Vec2 position);
    Pointer& PointerOf(int pointerId);

    std::vector<Action> mQueue;
    std::vector<Action> mDispatching;
    std::vector<std::unique_ptr<Pointer>> mPointers;
    Handle<Node> mFocus;
    bool mMultiTouch = true;
};

}  // namespace Engine
