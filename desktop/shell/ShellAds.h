#pragma once

#include <optional>
#include <set>
#include <string>

#include "desktop/shell/ShellOptions.h"
#include "framework/platform/records/AdsType.h"

namespace Desktop {

class ShellScreen;

/// How an ad that has fill ends. Silent never answers at all, as a broken network may not.
enum class AdAnswer { Watch, Skip, Fail, Silent };

/// Placeholder ads. Every request is answered, one without fill too, so that the game's ad lock always opens.
class ShellAds {
public:
    ShellAds(AdFill fill, ShellScreen& screen) : mFill(fill), mScreen(screen) {}

    void SetAnswer(AdAnswer answer) { mAnswer = answer; }

    bool HasFill(KF::AdsType type) const;
    void Show(KF::AdsType type, const std::string& placeId);
    /// Only a banner can be closed by the game.
    void Close(KF::AdsType type, const std::string& placeId);

private:
    void ShowFullScreen(KF::AdsType type, const std::string& placeId);
    void RefreshStrips();

    AdFill mFill;
    ShellScreen& mScreen;
    /// No value while the player answers.
    std::optional<AdAnswer> mAnswer;
    std::set<KF::AdsType> mBanners;
};

}  // namespace Desktop
