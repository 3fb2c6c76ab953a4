#pragma once

#include <string>
#include <string_view>

/// Every string in the program is UTF-8. A byte that is not reads as one replacement character.
namespace Engine::Utf8 {

constexpr char32_t kReplacement = U'\uFFFD';

/// The character at `offset`, which moves past it.
char32_t Next(std::string_view text, size_t& offset);
/// Where the character before `offset` begins; 0 at the start.
size_t Previous(std::string_view text, size_t offset);
void Append(std::string& text, char32_t character);

bool IsValid(std::string_view text);
std::string Repair(std::string_view text);
std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view text);

/// In UTF-16 units, which is how limits on names are counted.
int Length(std::string_view text);
/// The longest start of the text with at most that many UTF-16 units. It never splits a character.
std::string_view Prefix(std::string_view text, int units);

}  // namespace Engine::Utf8
