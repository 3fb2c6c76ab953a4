#pragma once

#include <any>

namespace App {

/// Whether a request's user data is this very value: `IsUserData(event.UserData, this)`.
template <class T>
bool IsUserData(const std::any& userData, const T& value) {
    const T* held = std::any_cast<T>(&userData);
    return held && *held == value;
}

}  // namespace App
