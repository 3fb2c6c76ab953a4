#include "tools/bake/core/TaskList.h"

#include <atomic>
#include <thread>

#include <fmt/format.h>

#include "tools/bake/core/SourceError.h"

namespace Bake {

void TaskList::Add(Path source, std::function<void()> work) {
    mTasks.push_back({std::move(source), std::move(work)});
}

void TaskList::Run(unsigned threadCount) const {
    std::vector<std::string> errors(mTasks.size());
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t index = next++; index < mTasks.size(); index = next++) errors[index] = Attempt(mTasks[index]);
    };
    {
        std::vector<std::jthread> others;
        for (unsigned count = 1; count < threadCount; ++count) others.emplace_back(work);
        work();
    }
    std::erase(errors, "");
    if (!errors.empty()) throw std::runtime_error(fmt::to_string(fmt::join(errors, "\n")));
}

std::string TaskList::Attempt(const Task& task) {
    try {
        task.work();
        return {};
    } catch (const SourceError& error) {
        return error.what();
    } catch (const std::exception& error) {
        return SourceError(task.source, error.what()).what();
    }
}

}  // namespace Bake
