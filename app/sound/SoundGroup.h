#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Voice.h"

namespace Engine {
class Fields;
}

namespace App {

struct PlaySoundParams {
    bool Loop = false;
    /// In a full group, a sound takes the place of the oldest of the lowest priority, unless its own is lower still.
    int Priority = 0;
    float VolumeInSoundGroup = 1;
    float FadeInSeconds = 0;
};

/// Sounds that are muted and turned up or down together.
class SoundGroup {
public:
    const std::string& Name() const { return mName; }
    bool Mute() const { return mMute; }
    /// Muted sounds play on unheard.
    void SetMute(bool mute);
    float Volume() const { return mVolume; }
    void SetVolume(float volume);
    void StopAllLoadedSounds(float fadeOutSeconds = 0);

    void ListFields(Engine::Fields& fields);

private:
    friend class SoundComponent;

    struct Playing {
        int serialId = 0;
        PlaySoundParams params;
        Engine::Voice voice;
    };

    /// False when the group is full of sounds that matter more.
    bool Play(int serialId, const std::shared_ptr<Engine::AudioClip>& clip, const PlaySoundParams& params);
    bool MakeRoomFor(int priority);
    float VolumeOf(const PlaySoundParams& params) const { return mMute ? 0 : mVolume * params.VolumeInSoundGroup; }
    void ApplyVolume();

    std::string mName;
    int mMaxVoices = 8;
    bool mMute = false;
    float mVolume = 1;
    /// Oldest first.
    std::vector<Playing> mPlaying;
};

}  // namespace App
