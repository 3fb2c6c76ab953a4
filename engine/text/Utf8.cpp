/*
 * Converts between UTF-8 and UTF-16 and steps through text one character at a time. Forward
 * reading goes through Next, which turns each malformed byte into one replacement character, so
 * Repair, Length and Prefix agree on what broken text contains. Writing goes through Append, which
 * lets no invalid code point into a string.
 */
#include "engine/text/Utf8.h"

#include <algorithm>
#include <iterator>

#include <utf8cpp/utf8.h>

namespace Engine::Utf8 {
namespace {

int Utf16Units(char32_t character) {
    return character > 0xFFFF ? 2 : 1;
}

bool IsContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

char32_t Next(std::string_view text, size_t& offset) {
    // No character is longer than four bytes. The window may cut a following character short,
    // which is harmless: only an error at its very first byte counts.
    const std::string_view longest = text.substr(offset, 4);
    auto position = longest.begin();
    if (utf8::find_invalid(longest.begin(), longest.end()) == position) {
        ++offset;
        return kReplacement;
    }
    const char32_t character = utf8::unchecked::next(position);
    offset += position - longest.begin();
    return character;
}

size_t Previous(std::string_view text, size_t offset) {
    // Continuation bytes are stepped over until a lead byte or the start of the text.
    while (offset > 0 && IsContinuation(text[--offset])) {
    }
    return offset;
}

void Append(std::string& text, char32_t character) {
    const bool valid = character <= 0x10FFFF && (character < 0xD800 || character > 0xDFFF);
    utf8::unchecked::append(valid ? character : kReplacement, std::back_inserter(text));
}

bool IsValid(std::string_view text) {
    return utf8::is_valid(text.begin(), text.end());
}

std::string Repair(std::string_view text) {
    if (IsValid(text)) return std::string(text);
    std::string repaired;
    for (size_t offset = 0; offset < text.size();) Append(repaired, Next(text, offset));
    return repaired;
}

std::u16string ToUtf16(std::string_view text) {
    // The unchecked conversion needs valid input, so the text is repaired first.
    const std::string valid = Repair(text);
    std::u16string units;
    utf8::unchecked::utf8to16(valid.begin(), valid.end(), std::back_inserter(units));
    return units;
}

std::string FromUtf16(std::u16string_view text) {
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t character = text[i];
        if ((character & 0xFC00) == 0xD800 && i + 1 < text.size() && (text[i + 1] & 0xFC00) == 0xDC00) {
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. A surrogate without its partner
            // falls through to Append, which replaces it.
            character = 0x10000 + ((character & 0x3FF) << 10) + (text[++i] & 0x3FF);
        }
        Append(result, character);
    }
    return result;
}

int Length(std::string_view text) {
    int units = 0;
    for (size_t offset = 0; offset < text.size();) units += Utf16Units(Next(text, offset));
    return units;
}

std::string_view Prefix(std::string_view text, int units) {
    size_t end = 0;
    for (size_t offset = 0; offset < text.size(); end = offset) {
        units -= Utf16Units(Next(text, offset));
        // Leaving here skips `end = offset`, so the character that did not fit is left out. With 2
        // units, a one-unit letter fits, and a two-unit character after it does not.
        if (units < 0) break;
    }
    return text.substr(0, end);
}

}  // namespace Engine::Utf8
