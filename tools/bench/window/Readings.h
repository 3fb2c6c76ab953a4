#pragma once

#include <chrono>
#include <cstdio>

/// What the measured programs tell bench: a name and a number on each line of their standard output.
namespace Bench::Readings {

inline void Print(const char* name, double value) {
    std::printf("%s %f\n", name, value);
}

/// On a clock that all processes share.
inline double NowMilliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// A line of the process's status, in KiB. getrusage would count the parent's memory from before the exec too.
inline double StatusMebibytes(const char* format) {
    std::FILE* status = std::fopen("/proc/self/status", "re");
    if (!status) return 0;
    double kibibytes = 0;
    for (char line[256]; std::fgets(line, sizeof(line), status);) std::sscanf(line, format, &kibibytes);
    std::fclose(status);
    return kibibytes / 1024;
}

/// The most that was ever resident.
inline double PeakMebibytes() {
    return StatusMebibytes("VmHWM: %lf");
}

inline double ResidentMebibytes() {
    return StatusMebibytes("VmRSS: %lf");
}

}  // namespace Bench::Readings
