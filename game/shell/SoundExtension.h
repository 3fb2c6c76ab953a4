#pragma once

#include <optional>
#include <string_view>

#include "game/data/SoundId.h"

namespace KF::Main {

class KFSoundInfo;

/// Plays sounds and music by their SoundId, and keeps the sound groups' settings. A play answers with its serial id, or
/// with no value when nothing plays.
namespace SoundExtension {

constexpr float FadeVolumeDuration = 1;
constexpr std::string_view SoundGroupName = "Sound";
constexpr std::string_view MusicGroupName = "Music";

/// As music or as an effect, whichever its row says. The click sounds at most once in a frame.
std::optional<int> PlaySound(int soundId);
/// Replaces the music that plays, unless music is muted.
std::optional<int> PlayMusic(int musicId);
std::optional<int> PlaySoundById(int soundId, bool isLoop, std::string_view groupName);
void StopMusic();
/// The sound id of the music started last; 0 once it is stopped.
int MusicInfoId();

const KFSoundInfo* GetSoundInfoById(int soundId);

bool IsMuted(std::string_view soundGroupName);
/// Stores the setting and saves at once, as SetVolume does.
void Mute(std::string_view soundGroupName, bool mute);
float GetVolume(std::string_view soundGroupName);
void SetVolume(std::string_view soundGroupName, float volume);

/// Gives the group its stored mute state and volume, or the defaults.
void RestoreSettings(std::string_view soundGroupName, bool mutedByDefault, float defaultVolume);

}  // namespace SoundExtension
}  // namespace KF::Main
