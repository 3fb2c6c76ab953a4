/*
 * Plays sounds from table rows and keeps each group's mute state and volume both in the sound
 * component and in the settings. PlaySound looks at the row's type and goes on to PlayMusic or
 * PlaySoundById, which both end in PlayRow. One record per run remembers the current music, so
 * that the next PlayMusic or a StopMusic can end it. Mute and SetVolume change the live group
 * first and then store the value under a key made from the group's name.
 */
#include "game/shell/SoundExtension.h"

#include "app/setting/SettingComponent.h"
#include "app/sound/SoundComponent.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "framework/core/files/AssetUtility.h"
#include "game/data/Tables.h"
#include "game/data/rows/KFSoundInfo.h"
#include "game/shell/GameEntry.h"

namespace KF::Main::SoundExtension {

using namespace Engine;

namespace {

constexpr int kMusicLoadPriority = 20;
constexpr int kEffectLoadPriority = 30;
constexpr int kMusicPriority = 64;

// The serial id is what stops the music, and the info id is what MusicInfoId reports. StopMusic
// clears both together.
struct PlayingMusic {
    std::optional<int> sMusicSerialId;
    int sMusicInfoId = 0;
};

std::string MutedKey(std::string_view group) {
    // For example, "Music" gives "Setting.MusicMuted".
    return fmt::format("Setting.{0}Muted", group);
}

std::string VolumeKey(std::string_view group) {
    return fmt::format("Setting.{0}Volume", group);
}

/// Null, with a warning, when there is none of that name.
App::SoundGroup* GroupNamed(std::string_view name) {
    if (name.empty()) {
        Log::Warning("Sound group is invalid.");
        return nullptr;
    }
    App::SoundGroup* group = GameEntry::Sound->GetSoundGroup(name);
    if (!group) Log::Warning("Sound group '{0}' is invalid.", name);
    return group;
}

int PlayRow(const KFSoundInfo& info, std::string_view group, const App::PlaySoundParams& params, int loadPriority) {
    return GameEntry::Sound->PlaySound(AssetUtility::GetSoundAsset(info.AssetName(), "ogg"), std::string(group), params,
                                       loadPriority);
}

}  // namespace

std::optional<int> PlaySound(int soundId) {
    const KFSoundInfo* info = GetSoundInfoById(soundId);
    if (info && info->Type() == KFSoundInfo::kTypeEffect) return PlaySoundById(soundId, info->Loop(), SoundGroupName);
    if (info && info->Type() == KFSoundInfo::kTypeMusic) return PlayMusic(soundId);
    // An unknown id, or a row of another type, plays nothing and gives no warning.
    return std::nullopt;
}

std::optional<int> PlayMusic(int musicId) {
    // Tests the stored setting, not the live group. When it is muted, the call returns before
    // StopMusic and leaves the record as it was.
    if (GameEntry::Setting->GetBool(MutedKey(MusicGroupName))) return std::nullopt;
    // Must come before the new id is stored, because StopMusic resets the whole record.
    StopMusic();
    PlayingMusic& music = PerRun<PlayingMusic>();
    music.sMusicInfoId = musicId;
    if (const KFSoundInfo* info = GetSoundInfoById(musicId)) {
        // Music loops whatever its row says; the row's Loop and Volume are used for effects only.
        const App::PlaySoundParams params{
            .Loop = true, .Priority = kMusicPriority, .FadeInSeconds = FadeVolumeDuration};
        music.sMusicSerialId = PlayRow(*info, MusicGroupName, params, kMusicLoadPriority);
    } else {
        Log::Warning("Can not load music '{0}' from data table.", musicId);
    }
    return music.sMusicSerialId;
}

std::optional<int> PlaySoundById(int soundId, bool isLoop, std::string_view groupName) {
    // Only the group "Sound" is tested for mute here; a sound for another group is passed on to
    // the sound component regardless.
    if (groupName == SoundGroupName && GameEntry::Setting->GetBool(MutedKey(groupName))) return std::nullopt;
    const KFSoundInfo* info = GetSoundInfoById(soundId);
    if (!info) {
        Log::Warning("Can not load UI sound '{0}' from data table.", soundId);
        return std::nullopt;
    }
    return PlayRow(*info, groupName, {.Loop = isLoop, .VolumeInSoundGroup = info->Volume()}, kEffectLoadPriority);
}

void StopMusic() {
    PlayingMusic& music = PerRun<PlayingMusic>();
    if (!music.sMusicSerialId) return;
    GameEntry::Sound->StopSound(*music.sMusicSerialId);
    music = {};
}

int MusicInfoId() {
    return PerRun<PlayingMusic>().sMusicInfoId;
}

const KFSoundInfo* GetSoundInfoById(int soundId) {
    return FindRow<KFSoundInfo>(soundId);
}

bool IsMuted(std::string_view soundGroupName) {
    const App::SoundGroup* group = GroupNamed(soundGroupName);
    // An unknown group counts as muted, just as GetVolume gives 0 for one.
    return !group || group->Mute();
}

void Mute(std::string_view soundGroupName, bool mute) {
    App::SoundGroup* group = GroupNamed(soundGroupName);
    // Leaving here means that no setting is written for a group that does not exist.
    if (!group) return;
    group->SetMute(mute);
    GameEntry::Setting->SetBool(MutedKey(soundGroupName), mute);
    GameEntry::Setting->SaveSoon();
}

float GetVolume(std::string_view soundGroupName) {
    const App::SoundGroup* group = GroupNamed(soundGroupName);
    return group ? group->Volume() : 0;
}

void SetVolume(std::string_view soundGroupName, float volume) {
    App::SoundGroup* group = GroupNamed(soundGroupName);
    if (!group) return;
    group->SetVolume(volume);
    GameEntry::Setting->SetFloat(VolumeKey(soundGroupName), volume);
    GameEntry::Setting->SaveSoon();
}

void RestoreSettings(std::string_view soundGroupName, bool mutedByDefault, float defaultVolume) {
    // Mute writes the value back, so a default becomes the stored setting after the first call.
    Mute(soundGroupName, GameEntry::Setting->GetBool(MutedKey(soundGroupName), mutedByDefault));
    if (App::SoundGroup* group = GroupNamed(soundGroupName)) {
        // The volume goes to the group alone. If none is stored and the default is 0.5, the group
        // gets 0.5 and the settings still have no volume key.
        group->SetVolume(GameEntry::Setting->GetFloat(VolumeKey(soundGroupName), defaultVolume));
    }
}

}  // namespace KF::Main::SoundExtension
