#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace KF {

struct TimeField {
    char letter;
    int value;
};

/// Replaces each run of a field's letter by its value, padded with zeros to the length of the run, and a run of f by
/// the first digits of the second's fraction. A backslash takes the next character as it is.
std::string FillTimePattern(std::string_view pattern, std::initializer_list<TimeField> fields, int64_t ticks);

}  // namespace KF
