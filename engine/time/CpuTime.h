#pragma once

#include <chrono>
#include <ctime>

/// How long the processor has worked for us. Unlike real time, it leaves out the turns of other programs.
namespace Engine::CpuTime {

inline std::chrono::nanoseconds Read(clockid_t clock) {
    timespec spent{};
    clock_gettime(clock, &spent);
    return std::chrono::seconds(spent.tv_sec) + std::chrono::nanoseconds(spent.tv_nsec);
}

inline std::chrono::nanoseconds OfThread() {
    return Read(CLOCK_THREAD_CPUTIME_ID);
}

inline std::chrono::nanoseconds OfProcess() {
    return Read(CLOCK_PROCESS_CPUTIME_ID);
}

}  // namespace Engine::CpuTime
