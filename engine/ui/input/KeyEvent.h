#pragma once

#include <string_view>

namespace Engine {

enum class Key { Backspace, Delete, Left, Right, Up, Down, Home, End, Enter, Escape, Tab, SelectAll };

struct KeyEvent {
    Key key = Key::Enter;
    bool shift = false;
};

/// A component that takes the keyboard while its node has the focus. A press on the node, or under it, gives it the
/// focus; a press anywhere else takes it away.
class KeyboardHandler {
public:
    virtual ~KeyboardHandler() = default;
    virtual bool AcceptsFocus() const { return true; }
    virtual void OnFocusGained() {}
    /// Not sent to a component that has been disabled in the meantime.
    virtual void OnFocusLost() {}
    virtual void OnKey(const KeyEvent& event) = 0;
    /// UTF-8.
    virtual void OnTextTyped(std::string_view text) = 0;
};

}  // namespace Engine
