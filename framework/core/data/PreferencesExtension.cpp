/*
 * Joins a list into one preference text and splits it again on reading. The number getters build
 * on GetStringArray, and the forms without a separator pass a line feed. Defaults depend on
 * whether the key exists, not on whether its list has items.
 */
#include "framework/core/data/PreferencesExtension.h"

#include <fmt/format.h>

#include "engine/fields/Fields.h"
#include "engine/io/Preferences.h"

namespace KF {

using namespace Engine;

bool PreferencesExtension::SetIntArray(std::string_view key, std::span<const int> intArray) {
    // The numbers 3, 5 and 8 are stored as "3|5|8"; GetIntArray must split at the same sign.
    Preferences::SetString(key, fmt::to_string(fmt::join(intArray, "|")));
    return !intArray.empty();
}

std::vector<int> PreferencesExtension::GetIntArray(std::string_view key) {
    std::vector<int> numbers;
    for (const std::string& piece : GetStringArray(key, '|')) {
        const std::optional<int> number = ParseNumber<int>(Trim(piece));
        if (!number) throw FieldError(fmt::format("The stored item '{}' of '{}' is not a number.", piece, key));
        numbers.push_back(*number);
    }
    return numbers;
}

std::vector<int> PreferencesExtension::GetIntArray(std::string_view key, int defaultValue, int defaultSize) {
    // An absent key with default 1 and size 3 gives 1, 1, 1. Nothing is stored by reading.
    return Preferences::HasKey(key) ? GetIntArray(key) : std::vector<int>(defaultSize, defaultValue);
}

std::vector<int> PreferencesExtension::GetIntArrayDefaultInts(std::string_view key, std::span<const int> defaultValue,
                                                              int defaultSize) {
    if (Preferences::HasKey(key)) return GetIntArray(key);
    // Tested only once the defaults are needed. Of four defaults, size 2 gives the first two, and
    // size 4 is still allowed.
    if (defaultSize < 0 || defaultSize > std::ssize(defaultValue))
        throw std::out_of_range("There are too few defaults.");
    return {defaultValue.begin(), defaultValue.begin() + defaultSize};
}

bool PreferencesExtension::SetStringArray(std::string_view key, char separator, const Strings& stringArray) {
    // Leaves before writing, so a list stored earlier under the key stays as it was.
    if (stringArray.empty()) return false;
    // The length is given because a single char has no terminator. An item must not contain the
    // separator, or it reads back as two.
    Preferences::SetString(key, fmt::to_string(fmt::join(stringArray, std::string_view(&separator, 1))));
    return true;
}

PreferencesExtension::Strings PreferencesExtension::GetStringArray(std::string_view key, char separator) {
    const std::string text = Preferences::GetString(key);
    if (text.empty()) return {};
    const std::vector<std::string_view> pieces = Split(text, std::string_view(&separator, 1));
    // The pieces are views into the local text, so they are copied into strings before it goes.
    return Strings(pieces.begin(), pieces.end());
}

PreferencesExtension::Strings PreferencesExtension::GetStringArray(std::string_view key, char separator,
                                                                   const std::string& defaultValue, int defaultSize) {
    return Preferences::HasKey(key) ? GetStringArray(key, separator) : Strings(defaultSize, defaultValue);
}

bool PreferencesExtension::SetStringArray(std::string_view key, const Strings& stringArray) {
    return SetStringArray(key, '\n', stringArray);
}

PreferencesExtension::Strings PreferencesExtension::GetStringArray(std::string_view key,
                                                                   const std::string& defaultValue, int defaultSize) {
    return GetStringArray(key, '\n', defaultValue, defaultSize);
}

}  // namespace KF
