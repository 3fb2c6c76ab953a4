/*
 * Edits one line of UTF-8 text through a caret and an anchor, with the selection lying between
 * them. Keys become moves or erasures, and erasing with nothing selected first selects the
 * neighbouring character, so every deletion ends in EraseSelection.
 */
#include "engine/text/LineEditor.h"

#include "engine/text/Utf8.h"

namespace Engine {

// The offset is cut to the text's length but not moved to a character boundary, so the caller must
// pass one.
void LineEditor::MoveTo(size_t offset, bool select) {
    mCaret = std::min(offset, mText.size());
    if (!select) mAnchor = mCaret;
}

void LineEditor::SelectAll() {
    mAnchor = 0;
    mCaret = mText.size();
}

void LineEditor::Insert(std::string_view typed, int limit) {
    std::string clean = Utf8::Repair(typed);
    // Bytes of a multi-byte character are all 0x80 or more, so a test of single bytes cannot split
    // one. As signed chars they would count as less than a space.
    std::erase_if(clean, [](unsigned char byte) { return byte < ' ' || byte == 0x7F; });
    // The selection goes before the limit is applied, so its room can be used again: with limit 5,
    // "abcde" and "cd" selected, two units may be typed.
    EraseSelection();
    const std::string_view taken = limit > 0 ? Utf8::Prefix(clean, limit - Utf8::Length(mText)) : clean;
    mText.insert(mCaret, taken);
    MoveTo(mCaret + taken.size(), false);
}

void LineEditor::Press(const KeyEvent& event) {
    switch (event.key) {
        case Key::Backspace: Erase(false); break;
        case Key::Delete: Erase(true); break;
        case Key::Left: Step(false, event.shift); break;
        case Key::Right: Step(true, event.shift); break;
        case Key::Up:
        case Key::Home: MoveTo(0, event.shift); break;
        case Key::Down:
        case Key::End: MoveTo(mText.size(), event.shift); break;
        case Key::SelectAll: SelectAll(); break;
        default: break;
    }
}

size_t LineEditor::Neighbour(bool right) const {
    if (!right) return Utf8::Previous(mText, mCaret);
    size_t offset = mCaret;
    if (offset < mText.size()) Utf8::Next(mText, offset);
    return offset;
}

void LineEditor::Step(bool right, bool select) {
    // Without shift, an arrow only collapses a selection to its side: with 1 to 3 selected, Right
    // goes to 3, not 4.
    if (select || mCaret == mAnchor) {
        MoveTo(Neighbour(right), select);
    } else {
        MoveTo(right ? SelectionEnd() : SelectionStart(), false);
    }
}

void LineEditor::Erase(bool right) {
    // At the end of the text Neighbour returns the caret itself, so Delete there selects and
    // erases nothing.
    if (mCaret == mAnchor) Step(right, true);
    EraseSelection();
}

void LineEditor::EraseSelection() {
    mText.erase(SelectionStart(), SelectionEnd() - SelectionStart());
    MoveTo(SelectionStart(), false);
}

}  // namespace Engine
