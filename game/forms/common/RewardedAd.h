#pragma once

#include <functional>
#include <optional>

#include "engine/core/Handle.h"

namespace KF::Main {

class AdLock;

/// Runs the action when the ad has been watched, which may be after its screen is gone. Any other end shows a tip, and
/// then runs `onFailed`. Without a game count, the placement goes by that of the game being played.
void ShowRewardedAd(int adId, std::function<void()> onWatched, std::function<void()> onFailed = {},
                    std::optional<int> gameCount = {});
/// The same, with the lock of a form held until the answer.
void ShowRewardedAd(int adId, Engine::Owner form, AdLock& lock, std::function<void()> onWatched);

}  // namespace KF::Main
