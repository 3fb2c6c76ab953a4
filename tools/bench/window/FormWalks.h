#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

/// The ways to every form of the game, as a player takes them, for the measurement of each left alone.
namespace Bench {

/// What the player does on the way to a form, and then to the next.
struct Tap {
    std::string path;
};
struct Open {
    std::string form;
};
/// Until that form is open.
struct Expect {
    std::string form;
};
/// A settling moment and a whole period left alone, reported under "Form" or "Form-state". A form that closes by
/// itself is measured from the moment it is open, for as long as it stays open within the period, or within the
/// seconds it waits before it acts by itself.
struct LeaveAlone {
    std::string name;
    bool closesItself = false;
    std::optional<double> seconds;
};
/// Until that form has closed.
struct Gone {
    std::string form;
};
/// The stand-in plays until that form is open.
struct PlayUntil {
    std::string form;
};
/// The stand-in plays until it holds.
struct PlayTo {
    std::function<bool()> isThere;
};
/// Until the game's bus has delivered that event.
struct Hear {
    std::string event;
};
struct Pause {
    double seconds = 0;
};
/// A change of the record, or a message to the game, made in the game's own process.
struct Change {
    std::function<void()> make;
};
/// The game ends, and is started again on the same data: the player comes back.
struct Restart {};
/// The shell's rewarded ad is skipped.
struct SkipAd {};
using Step = std::variant<Tap, Open, Expect, Gone, LeaveAlone, PlayUntil, PlayTo, Hear, Pause, Change, Restart, SkipAd>;

struct FormWalk {
    /// JSON laid over the scene's configuration, as --config does; empty for none.
    std::string config;
    /// From a new player's home screen.
    std::vector<Step> steps;
};

/// "Form" of "Form-state".
std::string FormOf(const std::string& name);

/// By name. Each starts from a new player.
const std::map<std::string, FormWalk>& FormWalks();

}  // namespace Bench
