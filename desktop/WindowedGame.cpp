#include "desktop/WindowedGame.h"

#include <chrono>
#include <cstdio>
#include <random>
#include <thread>
#include <utility>

#include <fmt/format.h>
#include <malloc.h>

#include "desktop/Machine.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Application.h"
#include "engine/core/FreedMemory.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/io/Asset.h"
#include "engine/render/Rendering.h"
#include "engine/render/display/WindowDisplay.h"
#include "engine/time/FrameDemand.h"
#include "game/shell/StartScene.h"

namespace Desktop {

using namespace Engine;

namespace {

/// A start that takes longer, or has failed, shows its loading screen.
constexpr std::chrono::milliseconds kLongestUnseenStart{1000};

/// Left to itself, malloc raises this size to that of the first picture freed, and then keeps the memory of all others.
/// It would also give each thread that allocates while another does an arena of its own, which keeps what was freed in
/// it; the workers and the driver's threads allocate little, and seldom at once.
void ReturnLargeBlocksToTheSystem() {
    constexpr int kLargeBlockBytes = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
    mallopt(M_ARENA_MAX, 1);
}

/// The graphics driver takes blocks of memory for a busy frame and frees them after it, and malloc keeps the pages of
/// what is freed below the top of its heap. Given back every so many frames, a second's worth at the table, the pages
/// that the busiest frame of one screen took do not stay on under the pictures of the next.
constexpr int64_t kFramesBetweenReturns = 60;

/// A frame that shows nothing costs a share of a core all the same. After this many in a row, those that something
/// asks for only because it moves come this far apart.
constexpr int64_t kUnseenFramesAtFullRate = 30;
constexpr double kUnseenFrameRest = 0.25;

void PrintComplaint(const LogEntry& entry) {
    if (entry.type != LogType::Info) fmt::print(stderr, "thirteen-tricks: {}\n", Trim(entry.message));
}

}  // namespace

WindowedGame::WindowedGame(const Options& options, std::shared_ptr<Clock> clock)
    : mDataRoot(options.dataDir.empty() ? Machine::DefaultDataRoot() : options.dataDir), mLock(mDataRoot) {
    ReturnLargeBlocksToTheSystem();
    const DeviceInfo device = Machine::Describe(mDataRoot);
    mWindow = std::make_shared<WindowDisplay>(
        WindowDisplay::Options{.title = device.productName,
                               .size = {options.width, options.height},
                               .fullscreen = options.fullscreen,
                               .icon = Machine::PackageRoot() / Assets::kResources / "Icon.png"});
    Log::Received().Connect(mListening, PrintComplaint);
    Environment environment{.clock = std::move(clock),
                            .seed = options.seed.value_or(std::random_device()()),
                            .device = device,
                            .packageRoot = Machine::PackageRoot(),
                            .dataRoot = mDataRoot,
                            .display = mWindow,
                            .audio = AudioOutput::ForDevice(),
                            .network = Network::ForSystem({.reachability = options.config.FixedReachability()})};
    mWindow->Open([&] {
        mHost = std::make_unique<GameHost>(options, std::move(environment));
        Application::UrlRequested().Connect(mListening, &WindowDisplay::OpenInBrowser);
        LoadUnseen();
    });
}

void WindowedGame::LoadUnseen() {
    const auto deadline = std::chrono::steady_clock::now() + kLongestUnseenStart;
    while (KF::Main::StartScene::IsLoading() && !Application::IsQuitRequested() &&
           std::chrono::steady_clock::now() < deadline) {
        mHost->GetRuntime().Step();
        // Most of these frames wait for a worker, which may need the core.
        std::this_thread::yield();
    }
}

bool WindowedGame::RunFrame() {
    mWindow->PumpEvents();
    if (mWindow->IsCloseRequested() || Application::IsQuitRequested()) return false;
    Runtime& runtime = mHost->GetRuntime();
    runtime.SetPaused(mWindow->IsMinimised());
    if (!runtime.IsPaused()) runtime.Step();
    ReturnFreedMemoryNowAndThen();
    return true;
}

void WindowedGame::ReturnFreedMemoryNowAndThen() {
    const int64_t shown = Rendering::Stats().framesShown;
    if (shown - mFramesShownAtReturn < kFramesBetweenReturns) return;
    ReturnFreedMemory();
    mFramesShownAtReturn = shown;
}

void WindowedGame::Rest(std::chrono::nanoseconds longest) {
    const int64_t shown = Rendering::Stats().framesShown;
    mFramesUnseen = std::exchange(mFramesShownBefore, shown) == shown ? mFramesUnseen + 1 : 0;
    // What moves where none of it shows, as under a panel, goes on at a few frames a second until a frame shows
    // something; an event still starts one at once, and whatever is due at a moment keeps it.
    const std::chrono::duration<double> quiet(mFramesUnseen < kUnseenFramesAtFullRate
                                                  ? mHost->GetRuntime().QuietSeconds()
                                                  : FrameDemand::QuietSecondsUnseen(kUnseenFrameRest));
    mWindow->WaitForNextFrame(std::min(std::chrono::duration_cast<std::chrono::nanoseconds>(quiet), longest));
}

}  // namespace Desktop
