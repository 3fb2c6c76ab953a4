#pragma once

#include <string>
#include <string_view>

#include "engine/core/Signal.h"
#include "engine/text/LineEditor.h"
#include "engine/ui/controls/Selectable.h"

namespace Engine {

class Caret;
class Text;

/// One line that the player types. It shows through the Text named by `textComponent`, as plain text that scrolls when
/// it is too long; `placeholder` is a graphic that shows while the line is empty. Enter, Tab and a press elsewhere end
/// the editing; Escape first puts back what it began with.
class InputField : public Selectable, public KeyboardHandler, public DragHandler {
public:
    /// After every change of the text, also by SetText.
    Signal<const std::string&> changed;
    Signal<const std::string&> endEdit;

    /// The field that has the keyboard; null when none has.
    static InputField* Focused();

    const std::string& GetText() const { return mEditor.GetText(); }
    /// Replaces the whole text as typing would: control characters and what exceeds the limit are dropped.
    void SetText(std::string_view text);
    /// In UTF-16 units; 0 is no limit.
    void SetCharacterLimit(int limit);
    Text* TextComponent() const;

    bool IsFocused() const { return Focused() == this; }
    void BeginEditing();
    void EndEditing();
    /// Whether a phone is to leave out its own input line above the keyboard.
    bool HidesMobileInput() const { return mHideMobileInput; }
    /// While it is edited on a phone.
    bool HasOnScreenKeyboard() const;

    void ListFields(Fields& fields) override;

    bool AcceptsFocus() const override { return IsUsable(); }
    void OnFocusGained() override;
    void OnFocusLost() override;
    void OnKey(const KeyEvent& event) override;
    void OnTextTyped(std::string_view text) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override { MoveCaretTo(event.position, true); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnRectChanged() override { Refresh(); }

private:
    /// Shows the result of an edit, and reports it when the text is no longer `before`.
    void Commit(const std::string& before);
    void Refresh();
    /// Scrolls no further than it takes to keep the caret in view.
    std::string_view ScrollToCaret();
    void ShowCaret();
    void MoveCaretTo(Vec2 screenPoint, bool select);

    Handle<Text> mTextComponent;
    Handle<Graphic> mPlaceholder;
    int mCharacterLimit = 0;
    bool mHideMobileInput = false;

    LineEditor mEditor;
    /// Has a value during the editing.
    std::optional<std::string> mTextAtFocus;
    size_t mFirstShown = 0;
    Handle<Caret> mCaret;
};

}  // namespace Engine
