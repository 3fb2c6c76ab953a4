#pragma once

#include <utility>

namespace Engine {

/// Logs the exception being handled. Only for use inside a catch block.
void LogCurrentException() noexcept;

/// Calls out to code that is not the caller's own: an exception is logged and the frame goes on. False when it threw.
template <class Call>
bool Guarded(Call&& call) noexcept {
    try {
        std::forward<Call>(call)();
        return true;
    } catch (...) {
        LogCurrentException();
        return false;
    }
}

}  // namespace Engine
