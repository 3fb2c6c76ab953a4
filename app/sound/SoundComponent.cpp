/*
 * Turns a request to play an asset into a voice in a sound group, and names it by a serial id that
 * later calls use to stop, pause or query it. While the clip loads, the request is only an id in
 * mLoading; the load callback then hands the clip to the group, which holds the playing voices.
 * Taking the id out of mLoading is all that cancels a load, since the callback starts nothing
 * without it.
 */
#include "app/sound/SoundComponent.h"

#include <algorithm>

#include "app/core/Managers.h"
#include "app/resource/ResourceComponent.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/fields/Fields.h"

namespace App {

using namespace Engine;

ENGINE_COMPONENT(SoundComponent);

SoundGroup* SoundComponent::GetSoundGroup(std::string_view name) {
    const auto found = std::ranges::find(mGroups, name, &SoundGroup::Name);
    return found != mGroups.end() ? &*found : nullptr;
}

int SoundComponent::PlaySound(const std::string& assetName, const std::string& groupName, const PlaySoundParams& params,
                              int loadPriority) {
    // Ids count up from 1, and a request that fails uses one up too.
    const int serialId = ++mLastSerialId;
    SoundGroup* group = GetSoundGroup(groupName);
    if (!group) {
        Log::Warning("Can not play sound '{}': There is no sound group '{}'.", assetName, groupName);
        return serialId;
    }
    mLoading.insert(serialId);
    const auto onLoaded = [=, this](const std::shared_ptr<AudioClip>& clip) {
        // The erase comes first, so a cancelled load never reaches the group. The signal is not
        // sent when the group has no room.
        if (mLoading.erase(serialId) > 0 && group->Play(serialId, clip, params)) soundPlayed.Emit(assetName);
    };
    const auto onFailed = [=, this](const std::string& message) {
        if (mLoading.erase(serialId) > 0) Log::Warning("Can not play sound '{}': {}", assetName, message);
    };
    Managers::Get<ResourceComponent>().LoadAsset<AudioClip>(this, assetName, onLoaded, onFailed, loadPriority);
    return serialId;
}

bool SoundComponent::StopSound(int serialId, float fadeOutSeconds) {
    if (mLoading.erase(serialId) > 0) return true;
    Voice voice = VoiceOf(serialId);
    const bool wasPlaying = voice.IsPlaying();
    voice.Stop(fadeOutSeconds);
    return wasPlaying;
}

void SoundComponent::StopAllLoadedSounds(float fadeOutSeconds) {
    for (SoundGroup& group : mGroups) group.StopAllLoadedSounds(fadeOutSeconds);
}

Voice SoundComponent::VoiceOf(int serialId) const {
    for (const SoundGroup& group : mGroups) {
        const auto found = std::ranges::find(group.mPlaying, serialId, &SoundGroup::Playing::serialId);
        if (found != group.mPlaying.end()) return found->voice;
    }
    return {};
}

void SoundComponent::ListFields(Fields& fields) {
    fields("groups", mGroups);
}

void SoundComponent::OnShutdown() {
    // Loads are cancelled first, so that none can start a sound after the playing ones were
    // stopped.
    StopAllLoadingSounds();
    StopAllLoadedSounds();
}

}  // namespace App
