#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace KF {

class ControlUtils {
public:
    /// The pieces between commas, untrimmed, without the empty ones.
    static std::vector<std::string> GetStrList(std::string_view data);
    static void BoolCallback(bool flag, const std::function<void()>& trueCallback,
                             const std::function<void()>& falseCallback);
};

}  // namespace KF
