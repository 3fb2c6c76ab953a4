#include "framework/core/time/TimePattern.h"

#include <algorithm>

#include <fmt/format.h>

#include "framework/core/time/TimeSpan.h"

namespace KF {

std::string FillTimePattern(std::string_view pattern, std::initializer_list<TimeField> fields, int64_t ticks) {
    std::string text;
    while (!pattern.empty()) {
        const char letter = pattern.front();
        size_t run = std::min(pattern.find_first_not_of(letter), pattern.size());
        if (letter == '\\') {
            text += pattern.substr(1, 1);
            run = std::min<size_t>(2, pattern.size());
        } else if (letter == 'f') {
            text += fmt::format("{:07}", ticks % TimeSpan::kTicksPerSecond).substr(0, run);
        } else if (const auto* field = std::ranges::find(fields, letter, &TimeField::letter); field != fields.end()) {
            const bool shortYear = letter == 'y' && run <= 2;
            text += fmt::format("{:0{}}", shortYear ? field->value % 100 : field->value, run);
        } else {
            text.append(run, letter);
        }
        pattern.remove_prefix(run);
    }
    return text;
}

}  // namespace KF
