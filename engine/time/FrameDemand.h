#pragma once

#include <cstdint>

/// Whether the frames to come are needed, for a host that would rather sleep than run frames that change nothing.
/// What changes by itself says so during each frame: an animation, work that is polled, a count-down read from a clock.
/// Runtime asks the timers, tweens and routines itself. A run without a window steps on regardless.
namespace Engine::FrameDemand {

/// Between frames the host sleeps at most this long, so that the game's clock, which counts a longer gap as a stall,
/// loses nothing.
constexpr double kLongestQuiet = 0.25;
/// After a frame that did something, this many follow at the full rate before the host may sleep, so that whatever
/// polls the state that the frame left behind has its frames.
constexpr int64_t kSettlingFrames = 6;

/// The next frame is needed: something moves or polls, or has just changed what others may poll.
void Next();
/// A frame is needed that many seconds after the start of this one, of the game's time or of real time.
void After(double seconds, bool realTime);

/// For Runtime: at the start of each frame.
void BeginFrame();
/// For the host, between frames: the real seconds from now during which no frame is needed, at most kLongestQuiet.
double QuietSeconds();
/// The same, for a host whose last frames showed nothing, as of an animation wholly under a panel drawn over it:
/// what asks only for the next frame waits `rest` (at most kLongestQuiet), while what is due at a moment keeps it.
double QuietSecondsUnseen(double rest);

}  // namespace Engine::FrameDemand
