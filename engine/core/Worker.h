#pragma once

#include <future>

#include "engine/core/Environment.h"

namespace Engine {

/// Whether work on another thread has its result. In lockstep it waits for it, so that a run repeats exactly.
template <class T>
bool HasFinished(const std::future<T>& work) {
    if (Host().lockstep) work.wait();
    return work.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace Engine
