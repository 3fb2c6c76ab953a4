/*
 * Cuts text into pieces and makes it printable. Trim, Split and Words return views into the text
 * they are given, so that text must outlive them; Printable builds a new string.
 */
#include "engine/core/Strings.h"

#include <fmt/format.h>

namespace Engine {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\f\v";

}  // namespace

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

// Gives one piece more than there are separators: "a,,b" cut at commas gives "a", "" and "b", and
// an empty text gives one empty piece.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (size_t cut = text.find_first_of(separators); cut != std::string_view::npos;
         cut = text.find_first_of(separators)) {
        pieces.push_back(text.substr(0, cut));
        text.remove_prefix(cut + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::string Printable(std::string_view text) {
    std::string printable;
    for (const char letter : text) {
        // Where char is signed, a UTF-8 byte such as 0xC3 is negative and would pass for a control
        // byte.
        const auto byte = static_cast<unsigned char>(letter);
        printable += byte < ' ' || byte == 0x7F ? fmt::format("\\x{:02x}", byte) : std::string(1, letter);
    }
    return printable;
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words = Split(text, kWhiteSpace);
    // Neighbouring spaces leave empty pieces between them.
    std::erase(words, std::string_view());
    return words;
}

}  // namespace Engine
