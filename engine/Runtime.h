#pragma once

#include <cstdint>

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
    /// After a frame: the real seconds from now during which further frames would change nothing, as far as the engine
    /// can tell. A host with a clock of its own may sleep that long, waking for any input.
    double QuietSeconds() const;

    bool IsPaused() const { return mPaused; }
    /// The application goes to the background or comes back.
    void SetPaused(bool paused);
    /// Gives every component its last chance to save. No frame may follow.
    void Quit();

private:
    bool mPaused = false;
    bool mHasQuit = false;
    /// The picture's revision when the last frame ended.
    uint64_t mPictureSeen = 0;
};

}  // namespace Engine
