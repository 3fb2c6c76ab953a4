#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/ui/input/KeyEvent.h"

namespace Engine {

/// One line of text with a caret and a selection. Positions are byte offsets, always between whole characters.
class LineEditor {
public:
    const std::string& GetText() const { return mText; }
    size_t Caret() const { return mCaret; }
    /// The end of the selection that stays put; the caret when nothing is selected.
    size_t Anchor() const { return mAnchor; }

    void MoveTo(size_t offset, bool select);
    void SelectAll();
    /// Replaces the selection. Control characters are dropped, and so is whatever would make the text longer than
    /// `limit` UTF-16 units; 0 is no limit.
    void Insert(std::string_view typed, int limit);
    /// Keys that neither move nor delete do nothing.
    void Press(const KeyEvent& event);

private:
    size_t SelectionStart() const { return std::min(mCaret, mAnchor); }
    size_t SelectionEnd() const { return std::max(mCaret, mAnchor); }
    size_t Neighbour(bool right) const;
    void Step(bool right, bool select);
    void Erase(bool right);
    void EraseSelection();

    std::string mText;
    size_t mCaret = 0;
    size_t mAnchor = 0;
};

}  // namespace Engine
