#pragma once

#include <memory>

#include "engine/core/Signal.h"

namespace Engine {

class AudioClip;

struct VoiceOptions {
    /// From 0 to 1.
    float volume = 1;
    bool loop = false;
    float fadeInSeconds = 0;
};

/// One playing of a clip, on real time. It lasts as long with or without a sound device. The value only refers to the
/// sound: dropping it stops nothing, and an empty or finished one ignores every call.
class Voice {
public:
    Voice() = default;

    static Voice Play(const std::shared_ptr<AudioClip>& clip, VoiceOptions options = {});
    static size_t LiveCount();
    /// For Runtime: once a frame, and when the application leaves or returns to the foreground.
    static void UpdateAll();
    static void SetAllSuspended(bool suspended);

    /// Neither at its end nor stopped. One that is paused or still fading out counts.
    bool IsPlaying() const;
    /// A running fade is applied on top of it.
    void SetVolume(float volume);
    void Stop(float fadeOutSeconds = 0);
    void Pause(float fadeOutSeconds = 0);
    void Resume(float fadeInSeconds = 0);

private:
    struct State;
    struct List;

    std::weak_ptr<State> mState;
};

}  // namespace Engine
