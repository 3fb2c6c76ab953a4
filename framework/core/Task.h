#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "app/core/AppError.h"
#include "engine/time/Routine.h"

namespace KF {

/// The result of a request, which arrives later and only once. Copies share it. In a routine:
/// `co_await task.Done(); Use(task.Result());`
template <class T>
class Task {
public:
    bool IsCompleted() const { return mState->value || mState->error; }
    Engine::Wait Done() const {
        return Engine::Until([task = *this] { return task.IsCompleted(); });
    }

    /// Throws an App::AppError with the failure's message, or when the task is not complete.
    const T& Result() const {
        if (!mState->value) throw App::AppError(mState->error.value_or("The task is not complete."));
        return *mState->value;
    }

    void SetResult(T value) const {
        if (!IsCompleted()) mState->value = std::move(value);
    }
    void SetFailure(std::string errorMessage) const {
        if (!IsCompleted()) mState->error = std::move(errorMessage);
    }

private:
    struct State {
        std::optional<T> value;
        std::optional<std::string> error;
    };

    std::shared_ptr<State> mState = std::make_shared<State>();
};

}  // namespace KF
