#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace KF {

/// Lists in the engine's preferences, each joined into one text. An absent key, or an empty text, reads as an empty
/// list unless the call gives a default for the absent key.
class PreferencesExtension {
public:
    using Strings = std::vector<std::string>;

    /// False for an empty list, which is stored all the same.
    static bool SetIntArray(std::string_view key, std::span<const int> intArray);
    /// Throws an Engine::FieldError for a piece that is not a number.
    static std::vector<int> GetIntArray(std::string_view key);
    static std::vector<int> GetIntArray(std::string_view key, int defaultValue, int defaultSize);
    /// Throws std::out_of_range when the defaults are needed and there are fewer than `defaultSize`.
    static std::vector<int> GetIntArrayDefaultInts(std::string_view key, std::span<const int> defaultValue,
                                                   int defaultSize);

    /// False for an empty list, which is not stored.
    static bool SetStringArray(std::string_view key, char separator, const Strings& stringArray);
    static Strings GetStringArray(std::string_view key, char separator = '\n');
    static Strings GetStringArray(std::string_view key, char separator, const std::string& defaultValue,
                                  int defaultSize);

    // With a line feed as the separator.
    static bool SetStringArray(std::string_view key, const Strings& stringArray);
    static Strings GetStringArray(std::string_view key, const std::string& defaultValue, int defaultSize);
};

}  // namespace KF
