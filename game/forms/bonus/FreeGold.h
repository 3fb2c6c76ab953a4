#pragma once

#include <functional>

/// The five claims of free gold a day, which the daily bonus and the shops share.
namespace KF::Main::FreeGold {

/// The callbacks may come after their screen is gone.
struct Request {
    /// Sends the coins to the shop's gold counter.
    bool fromShop = false;
    /// After a watched ad, before the claim is counted.
    std::function<void()> onAdWatched;
    std::function<void()> onPaid;
};

/// How many were made today, which is also the step of the next one.
int ClaimsToday();
bool IsLeftToday();
/// Only the first claim of the player's life does not.
bool NeedsAd();

/// Pays the next step through the reward pop-up, or shows a tip that says why not.
void Claim(const Request& request);

}  // namespace KF::Main::FreeGold
