/*
 * Places text in a rectangle in stages: read the characters, break them into lines, retry at
 * smaller sizes if asked, then align. BreakLines starts over on each call, so Shrink can use it
 * for trials. Until Place runs, pen.x counts from the start of its line and pen.y is not yet set;
 * Place adds the line's position to it, so it must run once, after the last BreakLines.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/text/Font.h"

namespace Engine {
namespace {

/// A rectangle that was sized to its text must hold it, whichever way the sums were rounded.
constexpr float kFitSlack = 0.05f;

bool IsIdeographic(char32_t code) {
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFFEF);
}

bool MayBreakBetween(const TextCharacter& before, const TextCharacter& after) {
    constexpr std::u32string_view kNeverFirst = U"，。、！？：；）」』》”…,.!?:;)";
    constexpr std::u32string_view kNeverLast = U"（「『《“(";
    // A blank allows a break before anything, even before the punctuation listed above, so this
    // test comes first.
    if (before.kind == TextCharacter::Kind::Blank) return true;
    if (kNeverFirst.find(after.code) != kNeverFirst.npos || kNeverLast.find(before.code) != kNeverLast.npos)
        return false;
    // Codes up to '9' hold on to the hyphen: "well-known" may break after it, "10-20" and "--" may
    // not.
    const bool afterHyphen = before.code == U'-' && after.code > U'9';
    return afterHyphen || IsIdeographic(before.code) || IsIdeographic(after.code);
}

float LimitOf(float length) {
    // A length of zero or less means no limit; 100 becomes 100.05.
    return length > 0 ? length + kFitSlack : std::numeric_limits<float>::infinity();
}

}  // namespace

void TextLayout::Arrange(std::string_view text, const TextStyle& style, const Rect& rect) {
    if (style.font) {
        mFont = style.font;
    } else if (!mFont || mFont->Name() != Font::kDefault) {
        // A layout that already holds the default font keeps it instead of asking for it again.
        mFont = Font::Default();
    }
    const float fontSize = std::max(1.f, style.fontSize);
    const Vec2 room(LimitOf(rect.width), LimitOf(rect.height));
    mReader.Read(text, style.richText, fontSize, mCharacters);
    BreakLines(fontSize, style, room);
    // A split word starts shrinking even when everything fits, but it does not make Fits false.
    if (style.shrink && (!mFits || mSplitsWord)) Shrink(style, room);
    Place(style.align, rect);
}

Rect TextLayout::BoxOf(const TextCharacter& character) const {
    const float size = character.scale * mFontSize;
    const bool isQuad = character.kind == TextCharacter::Kind::Quad;
    // The pen is on the baseline, so the middle is half a capital's height above it. A quad uses
    // the capitals of the text's base size, not its own, so a large picture stays centred on
    // ordinary text beside it.
    const float middle = character.pen.y + mFont->CapHeight() * (isQuad ? mFontSize : size) / 2;
    const float height = isQuad ? size : size * kLineHeight;
    return {character.pen.x, middle - height / 2, character.advance, height};
}

void TextLayout::Shrink(const TextStyle& style, Vec2 room) {
    // Whole sizes only, so that shrunk texts share their glyphs.
    float tooLarge = std::ceil(mFontSize);
    // Arrange keeps the size at 1 or more, which clamp needs for its bounds. This smallest size is
    // accepted without a trial, so the text may still not fit at it.
    float best = std::clamp(style.minFontSize, 1.f, mFontSize);
    while (tooLarge - best > 1) {
        // A binary search between a size to fall back on and one taken as too large. From 10 and
        // 20 the first trial is 15; if that fits, the next is 17. The trial is always above best
        // and below tooLarge, so the loop ends.
        const float trial = std::ceil((best + tooLarge - 1) / 2);
        BreakLines(trial, style, room);
        (mFits && !mSplitsWord ? best : tooLarge) = trial;
    }
    // The last trial may have been one that failed, so the lines are built again at the chosen
    // size.
    BreakLines(best, style, room);
}

void TextLayout::BreakLines(float fontSize, const TextStyle& style, Vec2 room) {
    mFontSize = fontSize;
    mLines.clear();
    mSize = {};
    mSplitsWord = false;
    size_t first = 0;
    // The body runs once even for an empty text, so there is always a first line, with a height,
    // for the sums below.
    do {
        const size_t end = FillLine(first, style, style.wrap ? room.x : LimitOf(0));
        AddLine(std::exchange(first, end), end, style);
    } while (first < mCharacters.size());
    // A line break at the very end opens one more, empty line: "a\n" is two lines high.
    if (first > 0 && mCharacters.back().kind == TextCharacter::Kind::LineBreak) AddLine(first, first, style);

    // The room above the first line and below the last is empty, and may stick out.
    const float inkHeight = mSize.y - (kLineHeight - 1) * (mLines.front().fontSize + mLines.back().fontSize) / 2;
    mFits = mCharacters.empty() || (mSize.x <= room.x && inkHeight <= room.y);
}

size_t TextLayout::FillLine(size_t first, const TextStyle& style, float limit) {
    const TextCharacter* previous = nullptr;
    size_t lastBreak = first;
    float x = 0;
    for (size_t i = first; i < mCharacters.size(); ++i) {
        TextCharacter& character = mCharacters[i];
        character.pen.x = x;
        character.advance = AdvanceOf(character);
        if (character.kind == TextCharacter::Kind::LineBreak) return i + 1;
        // Markup does not become the previous character, so kerning and break rules look across
        // it.
        if (character.kind == TextCharacter::Kind::Hidden) continue;

        if (previous) {
            const bool atQuad =
                previous->kind == TextCharacter::Kind::Quad || character.kind == TextCharacter::Kind::Quad;
            const float gap = (atQuad ? 0 : mFont->Kerning(previous->code, character.code)) + style.letterSpacing;
            // Kerning and letter spacing are in ems of the character before: a spacing of 0.1
            // after a letter of size 20 adds 2.
            character.pen.x += gap * previous->scale * mFontSize;
        }
        x = character.pen.x + character.advance;
        // Blanks may run past the limit and so stay at the end of their line. The first visible
        // character is never tested either, so each line takes at least one and BreakLines cannot
        // loop forever in a narrow rectangle.
        if (previous && character.kind != TextCharacter::Kind::Blank) {
            if (MayBreakBetween(*previous, character)) lastBreak = i;
            if (x > limit) {
                // A lastBreak still equal to first means that no break was found, so the word is
                // cut here: "abcdef" with room for three letters gives "abc" and "def".
                mSplitsWord = mSplitsWord || lastBreak == first;
                return lastBreak == first ? i : lastBreak;
            }
        }
        previous = &character;
    }
    return mCharacters.size();
}

void TextLayout::AddLine(size_t first, size_t end, const TextStyle& style) {
    Line line{.end = end};
    for (const TextCharacter& character : std::span(mCharacters).subspan(first, end - first)) {
        if (character.advance == 0) continue;
        // With wrapping, blanks inside the line still count, as the next letter's pen lies beyond
        // them, but trailing ones do not. Without wrapping, trailing blanks add to the width.
        if (character.kind != TextCharacter::Kind::Blank || !style.wrap)
            line.width = character.pen.x + character.advance;
        line.fontSize = std::max(line.fontSize, character.scale * mFontSize);
    }
    // A line where nothing has an advance, such as one with only a line break, is as high as the
    // text's own size.
    if (line.fontSize == 0) line.fontSize = mFontSize;

    const float half = line.fontSize * kLineHeight / 2;
    line.middle = half;
    if (!mLines.empty()) {
        const Line& above = mLines.back();
        // Middles are half of each line's height apart, times the spacing: sizes 20 and 40 give
        // 12.5 + 25 = 37.5. The first line is not moved by the spacing.
        line.middle = above.middle + (above.fontSize * kLineHeight / 2 + half) * style.lineSpacing;
    }
    mSize = {std::max(mSize.x, line.width), line.middle + half};
    mLines.push_back(line);
}

float TextLayout::AdvanceOf(const TextCharacter& character) const {
    const float size = character.scale * mFontSize;
    switch (character.kind) {
        case TextCharacter::Kind::Letter:
        case TextCharacter::Kind::Blank: return mFont->Advance(character.code, size);
        case TextCharacter::Kind::Quad: return size * character.aspect;
        default: return 0;
    }
}

void TextLayout::Place(Alignment align, const Rect& rect) {
    // The value counts row by row through a grid of three columns: 5 gives (2, 1) / 2, the right
    // edge at middle height.
    const Vec2 fromTopLeft = Vec2(static_cast<int>(align) % 3, static_cast<int>(align) / 3) / 2.f;
    // The difference is negative for a text that is too high, so a centred one sticks out equally
    // above and below: 140 in 100 starts 20 above the rectangle.
    const float top = rect.Max().y - (rect.height - mSize.y) * fromTopLeft.y;
    size_t index = 0;
    for (const Line& line : mLines) {
        const Vec2 start(rect.x + (rect.width - line.width) * fromTopLeft.x,
                         top - line.middle - mFont->CapHeight() * line.fontSize / 2);
        // Set before the loop, so that an empty last line leaves the end at its own start.
        mEnd = start;
        for (; index < line.end; ++index) {
            TextCharacter& character = mCharacters[index];
            character.pen = start + Vec2(character.pen.x, 0);
            mEnd.x = character.pen.x + character.advance;
        }
    }
}

}  // namespace Engine
