/*
 * Makes a changed copy of an input to feed to a parser. Mutate applies several changes in a row,
 * each to the result of the one before; most put an awkward number in place of another, and the
 * rest go for values, members or raw bytes. The text is scanned by character and not parsed, so
 * any bytes will do and the result need not be valid JSON. Chance comes only from the given
 * Random, so the same input and state give the same result.
 */
#include "tools/fuzz/Mutator.h"

#include <span>
#include <string_view>
#include <vector>

namespace Fuzz {
namespace {

using namespace Engine;

constexpr std::string_view kDigits = "0123456789";
// clang-format off
constexpr std::string_view kAwkwardIntegers[] = {
    "0", "1", "-1", "2", "3", "7", "100", "9999", "999999999", "2147483647", "-2147483648"};
// None of these is an integer that fits 32 bits, while all of the list above do.
constexpr std::string_view kAwkwardNumbers[] = {
    "2147483648", "9223372036854775807", "-9223372036854775808", "18446744073709551615", "253402300800000", "0.5",
    "1e38", "-1e308"};
constexpr std::string_view kAwkwardValues[] = {
    "null", "true", "false", "-1", "-7", "3e12", "[]", "[null]", "[-1,99]", "[1,\"x\",{}]", "{}", "[{}]",
    R"({"a":[]})", R"("")", R"("much")", R"("{0}<b>")", R"("\u0000/..")"};
// clang-format on

size_t IndexBelow(size_t size, Random& random) {
    // An empty range gives 0 and avoids a division by zero; a caller that indexes must rule it
    // out.
    return size == 0 ? 0 : random.Next() % size;
}

std::string_view AnyOf(std::span<const std::string_view> choices, Random& random) {
    return choices[IndexBelow(choices.size(), random)];
}

/// The place after one of those characters, each as likely as the others.
size_t AfterAnyOf(std::string_view text, std::string_view marks, Random& random) {
    std::vector<size_t> places;
    for (size_t i = 0; i < text.size(); ++i) {
        if (marks.find(text[i]) != std::string_view::npos) places.push_back(i + 1);
    }
    // Real places start at 1, so 0 means that no mark was found. A place may also be the end of
    // the text.
    return places.empty() ? 0 : places[IndexBelow(places.size(), random)];
}

void ReplaceNumber(std::string& text, std::string_view number, Random& random) {
    const size_t digit = text.find_first_of(kDigits, AfterAnyOf(text, ":, \t\"", random));
    if (digit == std::string::npos) return;
    // Takes the sign along: in {"a":-12} the digit is at 6 and the start at 5, so all of -12 is
    // replaced.
    const size_t start = digit > 0 && text[digit - 1] == '-' ? digit - 1 : digit;
    text.replace(start, text.find_first_not_of(".0123456789", digit) - start, number);
}

void ReplaceJsonValue(std::string& text, Random& random) {
    // With no mark this is 0, and the scan takes the value from the start of the text.
    const size_t start = AfterAnyOf(text, ":[", random);
    size_t end = start;
    for (int depth = 0; end < text.size(); ++end) {
        if (text[end] == '[' || text[end] == '{') ++depth;
        if (text[end] == ']' || text[end] == '}') --depth;
        // Ends at the bracket that closes the container or at a comma on the value's own level. In
        // {"a":[1,2],"b":3} the comma inside the array has depth 1, so [1,2] goes as a whole.
        if (depth < 0 || (depth == 0 && text[end] == ',')) break;
    }
    text.replace(start, end - start, AnyOf(kAwkwardValues, random));
}

/// Takes out one member of an object, as a record of another version may lack it.
void DropMember(std::string& text, Random& random) {
    const size_t start = AfterAnyOf(text, "{,", random);
    const size_t colon = text.find("\":", start);
    // A start of 0 means no mark, and leaving here keeps text[start - 1] below within the text.
    if (start == 0 || colon == std::string::npos) return;
    size_t end = colon;
    for (int depth = 0; end < text.size(); ++end) {
        if (text[end] == '[' || text[end] == '{') ++depth;
        if (text[end] == ']' || text[end] == '}') --depth;
        if (depth < 0 || (depth == 0 && text[end] == ',')) break;
    }
    const bool isLast = end >= text.size() || text[end] != ',';
    text.erase(isLast && text[start - 1] == ',' ? start - 1 : start, end - start + (isLast ? 0 : 1));
}

void DamageBytes(std::string& bytes, Random& random) {
    // Empty input gives 0, a position that each of the edits below accepts.
    const size_t start = IndexBelow(bytes.size(), random);
    const size_t length = 1 + IndexBelow(16, random);
    switch (random.Range(0, 4)) {
        case 0: bytes.erase(start, length); break;
        case 1: bytes.insert(start, bytes.substr(start, length)); break;
        case 2: bytes.resize(start); break;
        default: bytes.replace(start, 1, 1, static_cast<char>(random.Next())); break;
    }
}

}  // namespace

std::string Mutate(std::string input, Random& random) {
    constexpr size_t kBytesPerChange = 100;
    // Longer inputs get more changes: 250 bytes allow 1 to 5, an empty input 1 to 3.
    for (size_t changes = 1 + IndexBelow(3 + input.size() / kBytesPerChange, random); changes > 0; --changes) {
        const int roll = random.Range(0, 20);
        if (roll < 15) {
            ReplaceNumber(input, AnyOf(kAwkwardIntegers, random), random);
        } else if (roll < 17) {
            ReplaceNumber(input, AnyOf(kAwkwardNumbers, random), random);
        } else if (roll < 18) {
            ReplaceJsonValue(input, random);
        } else if (roll < 19) {
            DropMember(input, random);
        } else {
            DamageBytes(input, random);
        }
    }
    return input;
}

}  // namespace Fuzz
