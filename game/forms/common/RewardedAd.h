#pragma once

#include <functional>

namespace KF::Main {

/// Runs the action when the ad has been watched, which may be after its screen is gone. Any other end shows a tip.
void ShowRewardedAd(int adId, std::function<void()> onWatched);

}  // namespace KF::Main
