#pragma once

/// What can be bet on in the dice game.
namespace KF::Main::Zedi7Option {

constexpr int kNone = 0;
constexpr int kSmall = 1;
constexpr int kSeven = 2;
constexpr int kBig = 3;

/// The option that a sum wins; none for a number that two dice cannot show.
constexpr int OfSum(int sum) {
    if (sum < 2 || sum > 12) return kNone;
    if (sum == 7) return kSeven;
    return sum < 7 ? kSmall : kBig;
}

/// All that a win pays back, the stake included.
constexpr int Payout(int option, int stake) {
    return stake * (option == kSeven ? 5 : 2);
}

}  // namespace KF::Main::Zedi7Option
