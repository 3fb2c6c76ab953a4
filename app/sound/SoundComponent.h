#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/Manager.h"
#include "app/sound/SoundGroup.h"

namespace App {

/// Plays sound files in the groups that the scene lists.
class SoundComponent : public Manager {
public:
    /// Null when there is no such group.
    SoundGroup* GetSoundGroup(std::string_view name);

    /// Gives the sound's serial id; it starts once it is loaded. A missing file or group gets a warning.
    int PlaySound(const std::string& assetName, const std::string& groupName, const PlaySoundParams& params = {},
                  int loadPriority = 0);
    /// Stops the sound, or cancels its load. False when it was neither playing nor loading.
    bool StopSound(int serialId, float fadeOutSeconds = 0);
    void PauseSound(int serialId, float fadeOutSeconds = 0) { VoiceOf(serialId).Pause(fadeOutSeconds); }
    void ResumeSound(int serialId, float fadeInSeconds = 0) { VoiceOf(serialId).Resume(fadeInSeconds); }
    void StopAllLoadedSounds(float fadeOutSeconds = 0);
    void StopAllLoadingSounds() { mLoading.clear(); }
    bool IsPlaying(int serialId) const { return VoiceOf(serialId).IsPlaying(); }

    /// The asset path of each sound as it starts, heard or not.
    Engine::Signal<const std::string&> soundPlayed;

    void ListFields(Engine::Fields& fields) override;

protected:
    void OnShutdown() override;

private:
    /// Empty for an unknown id.
    Engine::Voice VoiceOf(int serialId) const;

    std::vector<SoundGroup> mGroups;
    std::set<int> mLoading;
    int mLastSerialId = 0;
};

}  // namespace App
