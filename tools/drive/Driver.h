#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "desktop/GameHost.h"
#include "tools/drive/Trace.h"

namespace Drive {

/// The game without a window or a wall clock, played one text command at a time (docs/drive.md).
class Driver {
public:
    /// The options must name a data directory. No frame runs until a command asks for one.
    /// With `drawsEveryFrame` it draws as a window does, for benchmarks.
    explicit Driver(const Desktop::Options& options, bool drawsEveryFrame = false);

    /// The reply always has "ok"; a command that fails has changed nothing.
    Engine::Json Execute(std::string_view line);
    /// After `quit`, or when the game has asked to end.
    bool HasQuit() const { return !mHost; }

    /// Moves the clock on by 1/60 s and runs a frame.
    void Frame();
    /// Runs after each frame, for a test that looks at every one.
    void WatchFrames(std::function<void()> watcher) { mWatcher = std::move(watcher); }

private:
    using Command = Engine::Json (Driver::*)(std::string_view arguments);

    static Command CommandNamed(std::string_view name);

    Engine::Json Wait(std::string_view seconds);
    Engine::Json Until(std::string_view names);
    Engine::Json Play(std::string_view names);
    Engine::Json Tap(std::string_view path);
    Engine::Json Press(std::string_view point);
    Engine::Json Move(std::string_view point);
    Engine::Json Release(std::string_view);
    Engine::Json Type(std::string_view text);
    Engine::Json Open(std::string_view form);
    Engine::Json Send(std::string_view methodAndText);
    Engine::Json Ads(std::string_view answer);
    Engine::Json Store(std::string_view answer);
    Engine::Json MoveClock(std::string_view seconds);
    Engine::Json Pause(std::string_view);
    Engine::Json Resume(std::string_view);
    Engine::Json Quit(std::string_view);
    Engine::Json Setting(std::string_view key);
    Engine::Json Shot(std::string_view file);
    Engine::Json Tree(std::string_view path);
    Engine::Json State(std::string_view);
    Engine::Json TakeTrace(std::string_view);

    /// Repeats the step, which runs at least one frame, until a form or event of one of the names has come.
    Engine::Json RunUntil(std::string_view names, int limitSeconds, const std::function<void()>& step);

    std::shared_ptr<Engine::ManualClock> mClock;
    std::shared_ptr<Engine::Network> mNetwork;
    Trace mTrace;
    std::unique_ptr<Desktop::GameHost> mHost;
    std::function<void()> mWatcher;
};

}  // namespace Drive
