#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

#include "desktop/SceneConfig.h"

namespace Desktop {

/// One line that names the option or configuration value at fault.
class OptionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Program { Game, Drive };

/// The command line of either program.
struct Options {
    /// Empty: the program's own default.
    std::filesystem::path dataDir;
    int width = 1280;
    int height = 720;
    SceneConfig config;
    std::optional<uint64_t> seed;
    bool fullscreen = false;
    /// The device clock at the start, for drive.
    std::chrono::sys_seconds now = std::chrono::sys_days(std::chrono::year(2026) / 3 / 2) + std::chrono::hours(4);

    /// Takes the arguments after the program's name. No value when it has answered --help or --version.
    static std::optional<Options> Parse(Program program, std::span<const char* const> arguments);
};

/// The body of both main functions. A failure gets one line on standard error, and the exit status 2 when it is a bad
/// option or configuration, else 1.
int RunProgram(Program program, std::span<const char* const> arguments, void (*run)(const Options&));

}  // namespace Desktop
