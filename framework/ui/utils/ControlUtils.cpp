/*
 * Cuts text at its commas and runs one of two callbacks.
 */
#include "framework/ui/utils/ControlUtils.h"

#include "engine/core/Strings.h"

namespace KF {

std::vector<std::string> ControlUtils::GetStrList(std::string_view data) {
    std::vector<std::string> pieces;
    for (const std::string_view piece : Engine::Split(data, ",")) {
        // Copied into a string, so the result outlives the text behind data.
        if (!piece.empty()) pieces.emplace_back(piece);
    }
    return pieces;
}

// An empty callback throws std::bad_function_call, but only when chosen.
void ControlUtils::BoolCallback(bool flag, const std::function<void()>& trueCallback,
                                const std::function<void()>& falseCallback) {
    (flag ? trueCallback : falseCallback)();
}

}  // namespace KF
