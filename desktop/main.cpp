#include <cstdio>
#include <random>

#include <fmt/format.h>

#include "desktop/GameHost.h"
#include "desktop/Machine.h"
#include "desktop/SystemClock.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/io/Asset.h"
#include "engine/io/DataLock.h"
#include "engine/render/display/WindowDisplay.h"
#include "game/shell/StartScene.h"

namespace Desktop {
namespace {

using namespace Engine;

/// Loading frames follow each other without a pause, unless the start takes so long that somebody should be told.
constexpr std::chrono::milliseconds kHurriedStart{1500};

void PrintComplaint(const LogEntry& entry) {
    if (entry.type != LogType::Info) fmt::print(stderr, "thirteen-tricks: {}\n", Trim(entry.message));
}

void RunFrames(Runtime& runtime, WindowDisplay& window, const Clock& clock) {
    const auto hurryUntil = clock.Monotonic() + kHurriedStart;
    window.Open();
    while (!Application::IsQuitRequested()) {
        window.PumpEvents();
        if (window.IsCloseRequested()) return;
        runtime.SetPaused(window.IsMinimised());
        if (!runtime.IsPaused()) runtime.Step();
        const bool hurry = !runtime.IsPaused() && KF::Main::StartScene::IsLoading() && clock.Monotonic() < hurryUntil;
        if (!hurry) window.WaitForNextFrame();
    }
}

void Play(const Options& options) {
    const std::filesystem::path dataRoot = options.dataDir.empty() ? Machine::DefaultDataRoot() : options.dataDir;
    const DataLock lock(dataRoot);
    const DeviceInfo device = Machine::Describe(dataRoot);
    const auto clock = std::make_shared<SystemClock>();
    const auto window = std::make_shared<WindowDisplay>(
        WindowDisplay::Options{.title = device.productName,
                               .size = {options.width, options.height},
                               .fullscreen = options.fullscreen,
                               .icon = Machine::PackageRoot() / Assets::kResources / "Icon.png"});

    const Scope terminal;
    Log::Received().Connect(terminal, PrintComplaint);
    GameHost host(options, {.clock = clock,
                            .seed = options.seed.value_or(std::random_device()()),
                            .device = device,
                            .packageRoot = Machine::PackageRoot(),
                            .dataRoot = dataRoot,
                            .display = window,
                            .audio = AudioOutput::ForDevice(),
                            .network = Network::ForSystem({.reachability = options.config.FixedReachability()})});
    Application::UrlRequested().Connect(terminal, &WindowDisplay::OpenInBrowser);
    RunFrames(host.GetRuntime(), *window, *clock);
}

}  // namespace
}  // namespace Desktop

int main(int argc, char** argv) {
    return Desktop::RunProgram(Desktop::Program::Game, {argv + 1, argv + argc}, Desktop::Play);
}
