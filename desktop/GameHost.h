#pragma once

#include <memory>

#include "desktop/Options.h"
#include "engine/Runtime.h"

namespace Desktop {

class DesktopShell;

/// One run of the game on a desktop: the engine, the shell that stands in for a phone's services, and the scene.
/// The window and drive differ only in the environment that they hand in and in when they call Step.
class GameHost {
public:
    /// The options give the environment its screen and its shell. The scene starts with the first step.
    GameHost(const Options& options, Engine::Environment environment);

    Engine::Runtime& GetRuntime() { return mRuntime; }
    DesktopShell& Shell() { return *mShell; }

private:
    Engine::Environment Completed(const Options& options, Engine::Environment environment) const;

    std::shared_ptr<DesktopShell> mShell;
    Engine::Runtime mRuntime;
};

}  // namespace Desktop
