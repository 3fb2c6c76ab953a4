#pragma once

#include <algorithm>
#include <chrono>

namespace Engine {

/// The beat of a window's frames. While nothing needs them, frames are left out, and the next one falls on the beat
/// that it would have had anyway; input that wakes the loop starts a frame at once.
class FramePacer {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    /// When the next frame starts, given how long from now no frame is needed.
    TimePoint Next(TimePoint now, std::chrono::nanoseconds period, std::chrono::nanoseconds quiet) {
        // A late frame is not made up for by hurrying the next ones.
        mFrameStart = std::max(mFrameStart + period, now);
        const auto untilNeeded = now + quiet - mFrameStart;
        if (untilNeeded > std::chrono::nanoseconds::zero()) {
            const auto beats = (untilNeeded + period - std::chrono::nanoseconds(1)) / period;
            mFrameStart += beats * period;
        }
        return mFrameStart;
    }

    /// Something woke the loop before the frame was due.
    void StartNow(TimePoint now) { mFrameStart = now; }

private:
    TimePoint mFrameStart;
};

}  // namespace Engine
