#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

#include "desktop/GameHost.h"
#include "engine/core/Object.h"
#include "engine/io/DataLock.h"

namespace Engine {
class WindowDisplay;
}

namespace Desktop {

/// The game in its window, with the machine's sound and network. Its host calls RunFrame and Rest in turn.
class WindowedGame {
public:
    /// Opens the window and loads the game. Throws when the data directory is in use, or when there can be no window.
    WindowedGame(const Options& options, std::shared_ptr<Engine::Clock> clock);

    /// Takes the window's events and, unless it is minimised, runs a frame. False when the game is to end.
    bool RunFrame();
    /// Sleeps until the next frame is due.
    void Rest() { Rest(std::chrono::nanoseconds::max()); }
    /// The same, but wakes after `longest` at the latest.
    void Rest(std::chrono::nanoseconds longest);

private:
    /// Runs the loading frames, one straight after the other, while the window is being made.
    void LoadUnseen();
    /// Every so many frames shown, gives the pages of freed memory back to the system.
    void ReturnFreedMemoryNowAndThen();

    std::filesystem::path mDataRoot;
    Engine::DataLock mLock;
    std::shared_ptr<Engine::WindowDisplay> mWindow;
    Engine::Scope mListening;
    std::unique_ptr<GameHost> mHost;
    int64_t mFramesShownAtReturn = 0;
    int64_t mFramesShownBefore = 0;
    /// Frames in a row that showed nothing.
    int64_t mFramesUnseen = 0;
};

}  // namespace Desktop
