#pragma once

#include "engine/core/Environment.h"

namespace Engine {

/// One run of the engine. The host makes it, puts a scene in it, and calls Step for each frame. Only one exists at a
/// time; its end resets everything that the run built up.
class Runtime {
public:
    explicit Runtime(Environment environment);
    /// Quits, if the host has not, and shuts down.
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// One frame, as long as the clock says it has been since the last.
    void Step();

    bool IsPaused() const { return mPaused; }
    /// The application goes to the background or comes back.
    void SetPaused(bool paused);
    /// Gives every component its last chance to save. No frame may follow.
    void Quit();

private:
    bool mPaused = false;
    bool mHasQuit = false;
};

}  // namespace Engine
