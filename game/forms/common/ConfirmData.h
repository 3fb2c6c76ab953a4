#pragma once

#include <functional>
#include <string>

namespace KF::Main {

/// A question for ConfirmForm. Each opening has its own copy. An empty label leaves the button's as it was.
struct ConfirmData {
    static ConfirmData Create(std::string message, std::function<void(bool)> action, std::string confirm = "Yes",
                              bool isSingle = false, std::string cancel = "No") {
        return {std::move(message), std::move(confirm), std::move(cancel), isSingle, std::move(action)};
    }

    std::string mStrMessage;
    std::string mStrConfirm;
    std::string mStrCancel;
    /// Only the confirm button is shown.
    bool mIsSingle = false;
    /// Called once with the choice, after the dialog has closed.
    std::function<void(bool)> mAction;
};

}  // namespace KF::Main
