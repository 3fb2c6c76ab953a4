#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "framework/core/text/Parse.h"

/// Small operations on one text.
namespace KF::KFStringExt {

inline bool IsNullOrEmpty(std::string_view target) {
    return target.empty();
}

/// Turns each typed `\n` into a line feed.
std::string ToWrap(std::string_view target);
/// Turns each typed escape of the ideographic space into that space.
std::string ToBlank(std::string_view target);
std::string RemoveWhitespace(std::string_view target);
/// Positions count UTF-16 units.
std::vector<int> AllIndexOf(std::string_view target, char16_t value);
std::string ReplaceAll(std::string_view target, std::string_view from, std::string_view to);

/// Empty pieces are kept. Throws a FormatError for a piece that is no T.
template <class T>
std::vector<T> ToArray(std::string_view target, char separator) {
    std::vector<T> values;
    for (const std::string_view piece : Engine::Split(target, {&separator, 1})) values.push_back(Parse<T>(piece));
    return values;
}

/// From each piece to its position, counted from 1. Throws a FormatError when a piece comes twice.
template <class T>
Engine::OrderedMap<T, int> ToDictionary(std::string_view target, char separator) {
    Engine::OrderedMap<T, int> positions;
    int position = 0;
    for (const T& value : ToArray<T>(target, separator)) {
        if (positions.contains(value)) throw FormatError(target, "a list of distinct values");
        positions[value] = ++position;
    }
    return positions;
}

}  // namespace KF::KFStringExt
