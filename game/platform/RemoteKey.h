#pragma once

/// The keys of the remote configuration, for `PlatformComponent::GetConfigInt` and its like.
namespace KF::Main::RemoteKey {

/// An AdFreeMode.
inline constexpr char kAdFreeMode[] = "ABtest_CloseAD";
/// JSON: how long an ad-free period lasts, and when more time is offered.
inline constexpr char kAdFreePeriod[] = "CloseAD";
inline constexpr char kBidOffset[] = "bid_int";
inline constexpr char kChallengeGroup[] = "test_Challenge";
inline constexpr char kShowAutoButton[] = "auto_btn_show_bool";
inline constexpr char kShowGameBanner[] = "Game_ShowBanner_int";
/// Seconds that a try-out of the card record lasts, by its TryFormType.
inline constexpr char kRecordTryLengthCY[] = "try_card_record_time_cy";
inline constexpr char kRecordTryLengthSP[] = "try_card_record_time_sp";

}  // namespace KF::Main::RemoteKey
