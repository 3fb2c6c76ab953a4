/*
 * Connects keyboard and pointer events to a line editor and shows the result in a Text with a
 * caret. Edits take a copy of the text, change mEditor and call Commit(), which redraws through
 * Refresh() and then emits `changed` if the text differs. mTextAtFocus marks the editing:
 * OnFocusGained() sets it, OnFocusLost() clears it, and the caret is shown and moved only in
 * between. Offsets in the Text count from mFirstShown, those in the editor from the start of the
 * line.
 */
#include "engine/text/InputField.h"

#include <algorithm>
#include <utility>

#include "engine/core/Device.h"
#include "engine/fields/Fields.h"
#include "engine/scene/Node.h"
#include "engine/text/Caret.h"
#include "engine/text/Text.h"
#include "engine/text/Utf8.h"
#include "engine/ui/canvas/ScreenSpace.h"
#include "engine/ui/input/Input.h"

namespace Engine {

ENGINE_COMPONENT(InputField);

InputField* InputField::Focused() {
    const Node* node = Input::Current().Focus();
    return node ? node->GetComponent<InputField>() : nullptr;
}

void InputField::SetText(std::string_view text) {
    // Has to be a copy, because GetText() refers to the string that the edit changes.
    const std::string before = GetText();
    mEditor.SelectAll();
    mEditor.Insert(text, mCharacterLimit);
    Commit(before);
}

void InputField::SetCharacterLimit(int limit) {
    mCharacterLimit = limit;
    SetText(GetText());
}

Text* InputField::TextComponent() const {
    return mTextComponent.Get();
}

void InputField::BeginEditing() {
    if (IsUsable()) Input::Current().SetFocus(&GetNode());
}

void InputField::EndEditing() {
    if (IsFocused()) Input::Current().SetFocus(nullptr);
}

bool InputField::HasOnScreenKeyboard() const {
    return IsFocused() && (Device().platform == DevicePlatform::Android || Device().platform == DevicePlatform::IPhone);
}

void InputField::ListFields(Fields& fields) {
    Selectable::ListFields(fields);
    fields("textComponent", mTextComponent);
    fields("placeholder", mPlaceholder);
    fields("characterLimit", mCharacterLimit);
    fields("hideMobileInput", mHideMobileInput);
    // Visits a copy, so that a new value passes through SetText() with its filtering and signal.
    // The limit is listed earlier and so already applies.
    std::string text = GetText();
    fields("text", text);
    if (text != GetText()) SetText(text);
}

void InputField::OnFocusGained() {
    mTextAtFocus = GetText();
    Refresh();
}

void InputField::OnFocusLost() {
    // Taking the value out makes a second call do nothing, so `endEdit` is emitted once per
    // editing, also when OnDisable() came first.
    if (!std::exchange(mTextAtFocus, std::nullopt)) return;
    if (mCaret) mCaret->GetNode().Destroy();
    Refresh();
    endEdit.Emit(std::string(GetText()));
}

void InputField::OnKey(const KeyEvent& event) {
    // Restores before the editing ends, so that `endEdit` reports the restored text.
    if (event.key == Key::Escape && mTextAtFocus) SetText(*mTextAtFocus);
    if (event.key == Key::Escape || event.key == Key::Enter || event.key == Key::Tab || !IsUsable()) {
        EndEditing();
        return;
    }
    const std::string before = GetText();
    mEditor.Press(event);
    Commit(before);
}

void InputField::OnTextTyped(std::string_view text) {
    if (!IsUsable()) return;
    const std::string before = GetText();
    mEditor.Insert(text, mCharacterLimit);
    Commit(before);
}

void InputField::OnPointerDown(const PointerEvent& event) {
    MoveCaretTo(event.position, false);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    // The keyboard's focus is by node, and would come back with it.
    EndEditing();
    Refresh();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    OnFocusLost();
}

void InputField::Commit(const std::string& before) {
    // Redraws before the signal, so handlers find the display up to date.
    Refresh();
    if (GetText() != before) changed.Emit(std::string(GetText()));
}

void InputField::Refresh() {
    if (!IsActiveAndEnabled()) return;
    if (mPlaceholder) mPlaceholder->SetEnabled(GetText().empty());
    if (!mTextComponent) return;
    // Markup and wrapping are turned off first because ScrollToCaret() measures with this Text.
    mTextComponent->SetRichText(false);
    mTextComponent->SetWrap(false);
    mTextComponent->SetText(ScrollToCaret());
    if (mTextAtFocus) ShowCaret();
}

// Walks back from the caret while the part up to it fits, then forward to fill the room. Before
// the old start it goes back only if the whole rest of the line fits. With room for 5 of 8 equal
// letters, a caret at 8 shows 3 to 8; moved to 5 it leaves that view, and moved to 1 it shows 1 to
// 6.
std::string_view InputField::ScrollToCaret() {
    const std::string_view text = GetText();
    const float room = mTextComponent->GetRect().Size().x;
    const auto fits = [&](size_t from, size_t to) {
        // Without a width there is nothing to fit into, so the whole text is let through.
        return room <= 0 || mTextComponent->Measure(text.substr(from, to - from)).x <= room;
    };
    // Outside the editing the line shows from its start.
    const size_t caret = mTextAtFocus ? mEditor.Caret() : 0;
    size_t first = caret;
    while (first > 0 && fits(Utf8::Previous(text, first), first > mFirstShown ? caret : text.size())) {
        first = Utf8::Previous(text, first);
    }
    size_t end = caret;
    for (size_t next = end; end < text.size(); end = next) {
        Utf8::Next(text, next);
        if (!fits(first, next)) break;
    }
    mFirstShown = first;
    return text.substr(first, end - first);
}

void InputField::ShowCaret() {
    if (!mCaret) {
        Node& node = Node::Create("Caret", &mTextComponent->GetNode());
        // Its origin is the text's, so that the two share their coordinates.
        node.GetRect().SetAnchors(mTextComponent->GetRect().Pivot(), mTextComponent->GetRect().Pivot());
        mCaret = node.AddComponent<Caret>();
        mCaret->SetHitTarget(false);
        mCaret->SetColor(mTextComponent->GetColor());
    }
    const TextLayout& layout = mTextComponent->Arranged();
    // Clips to the visible part: an offset before it gives the first character's x, one behind it
    // the end of the line.
    const auto edgeAt = [&](size_t offset) {
        for (const TextCharacter& character : layout.Characters()) {
            if (mFirstShown + character.offset >= offset) return character.pen.x;
        }
        return layout.End().x;
    };
    // The anchor may lie on either side of the caret. Without a selection both edges are equal,
    // and the zero width makes Caret show its bar.
    const auto [left, right] = std::minmax({edgeAt(mEditor.Anchor()), edgeAt(mEditor.Caret())});
    mCaret->Show(layout.BoxOf({.pen = {left, layout.End().y}, .advance = right - left}));
}

void InputField::MoveCaretTo(Vec2 screenPoint, bool select) {
    if (!mTextAtFocus || !mTextComponent) return;
    const std::optional<Vec2> point = ScreenSpace::ToLocal(mTextComponent->GetNode(), screenPoint);
    if (!point) return;
    const std::span<const TextCharacter> characters = mTextComponent->Arranged().Characters();
    // Picks the nearer gap between characters: for one at x 20 with advance 10, a point at 24
    // lands before it and one at 26 after it.
    const auto after = std::ranges::find_if(
        characters, [&](const TextCharacter& character) { return point->x < character.pen.x + character.advance / 2; });
    mEditor.MoveTo(mFirstShown + (after == characters.end() ? mTextComponent->GetText().size() : after->offset),
                   select);
    Refresh();
}

}  // namespace Engine
