#include <array>
#include <cstdlib>
#include <sstream>

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "desktop/Machine.h"
#include "engine/io/TempFolder.h"
#include "tools/bench/window/FormWalks.h"
#include "tools/bench/window/Readings.h"

namespace Bench {
namespace {

using Figures = std::map<std::string, double>;

/// The desktop's display when there is one. A sound device that takes its samples in real time, and plays nothing.
void ChooseDrivers() {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
}

std::string OutputOf(std::vector<std::string> command) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) throw std::runtime_error("Can not make a pipe.");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    pid_t child = 0;
    int status = posix_spawn(&child, arguments.front(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);

    std::string output;
    std::array<char, 4096> block{};
    for (ssize_t size = 0; (size = read(ends[0], block.data(), block.size())) > 0;) output.append(block.data(), size);
    close(ends[0]);
    if (status == 0) waitpid(child, &status, 0);
    if (status != 0) throw std::runtime_error(fmt::format("'{}' failed.", command.front()));
    return output;
}

/// Runs a program of this folder and gives its readings, with "start_ms" from its launch to its picture.
Figures FiguresOf(std::vector<std::string> command) {
    ChooseDrivers();
    command.front() = Desktop::Machine::PackageRoot() / command.front();
    const double launchedAt = Readings::NowMilliseconds();
    std::istringstream lines(OutputOf(std::move(command)));
    Figures figures;
    for (std::string name, value; lines >> name && std::getline(lines, value);) {
        if (name != "#") figures[name] = std::stod(value);
    }
    if (figures.contains("drawn_at_ms")) figures["start_ms"] = figures["drawn_at_ms"] - launchedAt;
    return figures;
}

Figures BareFigures() {
    return FiguresOf({"bare-window"});
}

/// Each time for a new player.
Figures GameFigures(const std::string& measurement, std::vector<std::string> details = {}) {
    const Engine::TempFolder data;
    std::vector<std::string> command{"metered-game", measurement};
    command.insert(command.end(), details.begin(), details.end());
    command.insert(command.end(), {"--data-dir", data.Path(), "--seed", "1"});
    return FiguresOf(std::move(command));
}

double MedianOf(std::vector<double> values) {
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

/// The two take turns, so that whatever else the machine does falls on both alike.
void WindowStartToHome(benchmark::State& state) {
    // The first run of each fills the system's file cache and the driver's shader cache.
    BareFigures();
    GameFigures("start");
    std::vector<double> bare;
    std::vector<double> game;
    for ([[maybe_unused]] auto iteration : state) {
        bare.push_back(BareFigures().at("start_ms"));
        game.push_back(GameFigures("start").at("start_ms"));
        state.SetIterationTime(game.back() / 1000);
    }
    state.counters["bare_ms"] = MedianOf(bare);
    state.counters["game_ms"] = MedianOf(game);
    state.counters["ratio"] = MedianOf(game) / MedianOf(bare);
}
BENCHMARK(WindowStartToHome)->UseManualTime()->Iterations(21)->Unit(benchmark::kMillisecond);

void WindowWholeGame(benchmark::State& state) {
    BareFigures();
    for ([[maybe_unused]] auto iteration : state) {
        for (const auto& [name, value] : GameFigures("game")) state.counters[name] = value;
    }
    state.counters["bare_mib"] = BareFigures().at("peak_mib");
    state.counters["above_bare_mib"] = state.counters["peak_mib"] - state.counters["bare_mib"];
    state.counters["home_above_bare_mib"] = state.counters["home_peak_mib"] - state.counters["bare_mib"];
}
BENCHMARK(WindowWholeGame)->UseRealTime()->Iterations(1)->Unit(benchmark::kSecond);

void WindowIdle(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        for (const auto& [name, value] : GameFigures("idle")) state.counters[name] = value;
    }
}
BENCHMARK(WindowIdle)->UseRealTime()->Iterations(1)->Unit(benchmark::kSecond);

void WindowDialogOpens(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        for (const auto& [name, value] : GameFigures("dialog")) state.counters[name] = value;
    }
}
BENCHMARK(WindowDialogOpens)->UseRealTime()->Iterations(1)->Unit(benchmark::kSecond);

/// Every form of the game left alone, on the walks to them, each in a process of its own for a new player; a form
/// that shows nothing moving costs what a still screen does.
void WindowFormsLeftAlone(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        for (const auto& [walk, steps] : FormWalks()) {
            for (const auto& [name, value] : GameFigures("forms", {walk})) {
                if (!name.ends_with("_frames") && !name.ends_with("_seconds")) state.counters[name] = value;
            }
        }
    }
}
BENCHMARK(WindowFormsLeftAlone)->UseRealTime()->Iterations(1)->Unit(benchmark::kSecond);

/// The home screen's memory at 1280x720, then at 2560x1440, then back at 1280x720.
void WindowResizedLargerAndBack(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        for (const auto& [name, value] : GameFigures("resize")) state.counters[name] = value;
    }
    state.counters["back_above_fresh_mib"] = state.counters["back_rss_mib"] - state.counters["fresh_rss_mib"];
}
BENCHMARK(WindowResizedLargerAndBack)->UseRealTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Bench
