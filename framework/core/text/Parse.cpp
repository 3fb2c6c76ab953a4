/*
 * Holds the parts of parsing that do not depend on the target type: the error text, the words for
 * bool and the cleaning of numbers.
 */
#include "framework/core/text/Parse.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

namespace KF {

FormatError::FormatError(std::string_view text, std::string_view expected)
    : std::runtime_error(fmt::format("'{:.80}' is not {}.", text, expected)) {}

std::optional<bool> TryParseBool(std::string_view text) {
    const auto spells = [word = Engine::Trim(text)](std::string_view lowerCase) {
        return std::ranges::equal(word, lowerCase, [](unsigned char a, char b) { return std::tolower(a) == b; });
    };
    if (spells("true")) return true;
    if (spells("false")) return false;
    return std::nullopt;
}

std::string BareNumber(std::string_view text, bool allowGroups) {
    std::string bare(Engine::Trim(text));
    // The plus stays in "+-5", because removing it would leave "-5", a valid number.
    if (bare.starts_with('+') && !bare.starts_with("+-")) bare.erase(0, 1);
    // Commas go wherever they stand: "1,234.5" becomes "1234.5". TryParse allows this for
    // floating-point types only.
    if (allowGroups) std::erase(bare, ',');
    return bare;
}

}  // namespace KF
