/*
 * Numbers the kinds of ad, gives their names as text and sorts them into rewarded, top banner and
 * bottom banner groups. The numbers also travel as plain ints, in AdParam and CloseAd, so existing
 * ones must keep their values.
 */
#pragma once

#include <string_view>

namespace KF {

enum class AdsType {
    None = 0,
    AT_Banner_Top = 1,
    AT_Banner_Bottom = 2,
    AT_Interstitial = 3,
    AT_RewardVideo = 4,
    AT_Native = 5,
    AT_FullScreenVideo = 6,
    AT_SplashAd = 7,
    AT_NativeBanner = 8,
    AT_Banner_Native_Top = 9,
    AT_Interstitial_Graphic = 10,
    AT_Interactive = 11,
    AT_Reward_IntVideo = 12,
    AT_Native_Int = 13,
    Cross_Card = 100,
    Cross_Folder = 101,
    Cross_Icon = 102,
    Cross_Icons = 103,
    Cross_Float = 104,
    IA_Icon = 201,
    H5GameIcon = 301,
};

// The argument only selects the overload. A word without "=" takes the next number, so the list
// must follow the enum. Position equals value only up to AT_Native_Int, 13; Cross_Card=100 is at
// position 14. Adjacent literals join directly, hence the space that ends each piece but the last.
constexpr std::string_view EnumNames(AdsType) {
    return "None AT_Banner_Top AT_Banner_Bottom AT_Interstitial AT_RewardVideo AT_Native AT_FullScreenVideo "
           "AT_SplashAd AT_NativeBanner AT_Banner_Native_Top AT_Interstitial_Graphic AT_Interactive "
           "AT_Reward_IntVideo AT_Native_Int Cross_Card=100 Cross_Folder=101 Cross_Icon=102 Cross_Icons=103 "
           "Cross_Float=104 IA_Icon=201 H5GameIcon=301";
}

constexpr bool IsRewarded(AdsType type) {
    return type == AdsType::AT_RewardVideo || type == AdsType::AT_Reward_IntVideo;
}

constexpr bool IsTopBanner(AdsType type) {
    return type == AdsType::AT_Banner_Top || type == AdsType::AT_Banner_Native_Top;
}

constexpr bool IsBottomBanner(AdsType type) {
    return type == AdsType::AT_Banner_Bottom || type == AdsType::AT_NativeBanner;
}

constexpr bool IsBanner(AdsType type) {
    return IsTopBanner(type) || IsBottomBanner(type);
}

}  // namespace KF
