/*
 * Splits UTF-8 text into one entry per code point, hiding recognised markup instead of removing
 * it, so entries still match the text by byte offset. Read tries a tag at each '<', ApplyTag
 * pushes or pops the colour and size stacks, and Styled gives a character the top of both. The
 * stacks are members, but each Read clears them, so an unclosed tag does not reach the next text.
 */
#include "engine/text/RichText.h"

#include "engine/core/Strings.h"
#include "engine/text/HtmlColor.h"
#include "engine/text/Utf8.h"

namespace Engine {
namespace {

using CharacterKind = TextCharacter::Kind;

CharacterKind KindOfCharacter(char32_t code) {
    if (code == U'\n') return CharacterKind::LineBreak;
    if (code == U' ' || code == U'\t' || code == U'\u3000') return CharacterKind::Blank;
    return code < U' ' || code == U'\x7F' || code == U'\uFEFF' ? CharacterKind::Hidden : CharacterKind::Letter;
}

/// The word that follows `name`, which ends in '=', without its quotes; empty when it is not there.
std::string_view TagValue(std::string_view tag, std::string_view name) {
    const size_t at = tag.find(name);
    if (at == std::string_view::npos) return {};
    const std::string_view rest = tag.substr(at + name.size());
    // An unquoted or quoted value ends at the first space or slash, so one with a space inside is
    // cut short. For the name " size=", the tag `quad size="20" width=2` gives `"20"` here and 20
    // without its quotes.
    const std::string_view word = rest.substr(0, rest.find_first_of(" /"));
    const bool isQuoted = word.size() >= 2 && word.front() == word.back() && (word[0] == '"' || word[0] == '\'');
    return isQuoted ? word.substr(1, word.size() - 2) : word;
}

std::optional<float> TagSize(std::string_view text) {
    constexpr float kLargest = 1000;
    const std::optional<float> size = ParseNumber<float>(text);
    // NaN fails the comparisons and is refused like zero, so an accepted size is always positive.
    return size && *size > 0 && *size <= kLargest ? size : std::nullopt;
}

}  // namespace

void RichText::Read(std::string_view text, bool withTags, float fontSize, std::vector<TextCharacter>& characters) {
    mFontSize = fontSize;
    mColors.clear();
    mScales.clear();
    characters.clear();
    size_t tagEnd = 0;
    for (size_t next = 0; next < text.size();) {
        const size_t offset = next;
        const char32_t code = Utf8::Next(text, next);
        std::optional<TextCharacter> tag;
        if (withTags && code == U'<') {
            // The search also stops at another '<', so in "a<b<size=20>" the first '<' stays a
            // letter and the second opens the tag.
            const size_t close = text.find_first_of("<>", next);
            if (close != std::string_view::npos && text[close] == '>') tag = ApplyTag(text.substr(next, close - next));
            if (tag) tagEnd = close + 1;
        }
        // The '<' itself takes the entry that ApplyTag returned, hidden or a quad; the tag's other
        // characters, up to tagEnd, are hidden.
        TextCharacter& character = characters.emplace_back(
            tag.value_or(Styled(offset < tagEnd ? CharacterKind::Hidden : KindOfCharacter(code))));
        character.code = code == U'\t' ? U' ' : code;
        character.offset = offset;
    }
}

std::optional<TextCharacter> RichText::ApplyTag(std::string_view tag) {
    if (tag.starts_with("quad ")) return ReadQuad(tag);
    if (tag.starts_with("color=")) {
        const std::optional<Color> color = ParseHtmlColor(TagValue(tag, "="));
        if (!color) return std::nullopt;
        mColors.push_back(*color);
    } else if (tag.starts_with("size=")) {
        const std::optional<float> size = TagSize(TagValue(tag, "="));
        if (!size) return std::nullopt;
        // A tag's size is absolute but is kept as a multiple, so shrinking the text shrinks it
        // too: 30 in a text of 20 is 1.5. Nested sizes replace each other and do not multiply.
        mScales.push_back(*size / mFontSize);
    } else if (tag == "/color" && !mColors.empty()) {
        // Each closing tag pops only its own stack, so colour and size tags may overlap without
        // being nested.
        mColors.pop_back();
    } else if (tag == "/size" && !mScales.empty()) {
        mScales.pop_back();
    } else {
        return std::nullopt;
    }
    return Styled(CharacterKind::Hidden);
}

TextCharacter RichText::ReadQuad(std::string_view attributes) const {
    TextCharacter quad = Styled(CharacterKind::Quad);
    // Without a usable size the quad keeps the scale of the size tag around it. The leading space
    // in the names stops " width=" from matching the end of a longer attribute name.
    if (const std::optional<float> size = TagSize(TagValue(attributes, " size="))) quad.scale = *size / mFontSize;
    quad.aspect = TagSize(TagValue(attributes, " width=")).value_or(1);
    return quad;
}

TextCharacter RichText::Styled(CharacterKind kind) const {
    return {.kind = kind,
            .scale = mScales.empty() ? 1 : mScales.back(),
            .color = mColors.empty() ? std::nullopt : std::optional(mColors.back())};
}

}  // namespace Engine
