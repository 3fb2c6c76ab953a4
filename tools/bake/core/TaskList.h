#pragma once

#include <functional>

#include "tools/bake/core/Files.h"

namespace Bake {

/// Pieces of work that do not depend on one another.
class TaskList {
public:
    /// `source` is the file to blame when the work throws anything but a SourceError.
    void Add(Path source, std::function<void()> work);

    /// Starts the tasks in the order they were added and runs them all, then throws if any failed, with every message.
    void Run(unsigned threadCount) const;

private:
    struct Task {
        Path source;
        std::function<void()> work;
    };

    /// The error message, or nothing on success.
    static std::string Attempt(const Task& task);

    std::vector<Task> mTasks;
};

}  // namespace Bake
