/*
 * Keeps one group's voices within their number and at their volume. Play makes room, starts the
 * clip and appends it, which keeps the list in order of age.
 */
#include "app/sound/SoundGroup.h"

#include <algorithm>

#include "engine/fields/Fields.h"

namespace App {

void SoundGroup::SetMute(bool mute) {
    mMute = mute;
    ApplyVolume();
}

void SoundGroup::SetVolume(float volume) {
    mVolume = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void SoundGroup::ApplyVolume() {
    // Worked out from the stored params each time, so unmuting restores the level: a group at 0.5
    // gives a sound of 0.8 the volume 0.4.
    for (Playing& playing : mPlaying) playing.voice.SetVolume(VolumeOf(playing.params));
}

void SoundGroup::StopAllLoadedSounds(float fadeOutSeconds) {
    for (Playing& playing : mPlaying) playing.voice.Stop(fadeOutSeconds);
}

bool SoundGroup::Play(int serialId, const std::shared_ptr<Engine::AudioClip>& clip, const PlaySoundParams& params) {
    if (!MakeRoomFor(params.Priority)) return false;
    const Engine::Voice voice = Engine::Voice::Play(clip, {VolumeOf(params), params.Loop, params.FadeInSeconds});
    mPlaying.push_back({serialId, params, voice});
    return true;
}

bool SoundGroup::MakeRoomFor(int priority) {
    // Ended voices stay in the list until the next Play clears them here.
    std::erase_if(mPlaying, [](const Playing& playing) { return !playing.voice.IsPlaying(); });
    if (std::ssize(mPlaying) < mMaxVoices) return true;
    const auto least =
        std::ranges::min_element(mPlaying, {}, [](const Playing& playing) { return playing.params.Priority; });
    // Of equals, min_element gives the first, so the oldest. If the lowest priority held is 2, a
    // new 2 replaces it and a new 1 is refused.
    if (least == mPlaying.end() || least->params.Priority > priority) return false;
    least->voice.Stop();
    mPlaying.erase(least);
    return true;
}

void SoundGroup::ListFields(Engine::Fields& fields) {
    fields("name", mName);
    fields("maxVoices", mMaxVoices);
    fields("mute", mMute);
    fields("volume", mVolume);
}

}  // namespace App
