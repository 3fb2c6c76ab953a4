#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/text/RichText.h"
#include "engine/text/TextStyle.h"

namespace Engine {

/// Where the characters of a text go in a rectangle. It only measures, and reuses its memory.
/// Capitals and digits stand in the middle of their line, so a centred caption looks centred.
class TextLayout {
public:
    /// A line's height, in ems.
    static constexpr float kLineHeight = 1.25f;

    /// A side of the rectangle that has no length sets no limit.
    void Arrange(std::string_view text, const TextStyle& style, const Rect& rect);

    /// Every character of the text, the markup's too.
    std::span<const TextCharacter> Characters() const { return mCharacters; }
    /// Where the pen stops.
    Vec2 End() const { return mEnd; }
    /// As high as the line for a letter; a quad's own room.
    Rect BoxOf(const TextCharacter& character) const;
    /// Of all the lines together.
    Vec2 Size() const { return mSize; }
    /// After shrinking.
    float FontSize() const { return mFontSize; }
    Font& GetFont() const { return *mFont; }
    bool Fits() const { return mFits; }

private:
    struct Line {
        size_t end = 0;
        /// Without the blanks at which it was wrapped.
        float width = 0;
        /// Of its largest character.
        float fontSize = 0;
        /// From the top of the text to the middle of the line.
        float middle = 0;
    };

    void Shrink(const TextStyle& style, Vec2 room);
    void BreakLines(float fontSize, const TextStyle& style, Vec2 room);
    /// Sets the pens along one line, from 0, and returns where the next begins.
    size_t FillLine(size_t first, const TextStyle& style, float limit);
    void AddLine(size_t first, size_t end, const TextStyle& style);
    float AdvanceOf(const TextCharacter& character) const;
    void Place(Alignment align, const Rect& rect);

    RichText mReader;
    std::shared_ptr<Font> mFont;
    std::vector<TextCharacter> mCharacters;
    std::vector<Line> mLines;
    Vec2 mSize;
    Vec2 mEnd;
    float mFontSize = 0;
    bool mFits = true;
    bool mSplitsWord = false;
};

}  // namespace Engine
