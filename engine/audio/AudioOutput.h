#pragma once

#include <memory>

namespace Engine {

class AudioClip;

/// The speakers, handed to the engine by the host. Voice calls it on the main thread, and no call may block.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// The system's sound device, opened in the background on first use. Without one it is silent.
    static std::shared_ptr<AudioOutput> ForDevice();

    /// The clip will be played soon.
    virtual void Prepare(const AudioClip& clip) = 0;
    virtual void Play(int voice, const AudioClip& clip, float volume, bool loop) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual void SetPaused(int voice, bool paused) = 0;
    virtual void Stop(int voice) = 0;
};

}  // namespace Engine
