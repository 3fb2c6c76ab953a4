#pragma once

/// The keys of the player's settings and flags. A whole record's key stands beside the service that stores it.
namespace KF::Main::SettingKey {

inline constexpr char kLanguage[] = "Setting.Language";
inline constexpr char kMusicMuted[] = "Setting.MusicMuted";
inline constexpr char kSoundMuted[] = "Setting.SoundMuted";
/// True means that vibration is off.
inline constexpr char kVibrate[] = "Setting.Vibrate";

inline constexpr char kPlayerName[] = "PlayerName";
inline constexpr char kPlayerHead[] = "PlayerHead";

inline constexpr char kCodeVersion[] = "CodeVersion";
inline constexpr char kResourceVersion[] = "ResourceVersion";

inline constexpr char kRatingAsked[] = "HasRate";
inline constexpr char kChallengeHelpSeen[] = "The_first_time_open_Challenge_Help";
inline constexpr char kBannerGroupReported[] = "Game_ShowBanner_int_stat";

}  // namespace KF::Main::SettingKey
