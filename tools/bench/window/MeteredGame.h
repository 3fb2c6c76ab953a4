#pragma once

#include <any>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/WindowedGame.h"
#include "game/shell/UIFormId.h"

namespace Bench {

/// The game in its window, exactly as the program runs it, with a player who taps and a meter on every frame.
class MeteredGame {
public:
    enum class Pace {
        Real,
        /// Each frame counts as 1/60 s and the next follows at once.
        Unbraked,
    };

    struct Frame {
        /// The main thread's processor time, without the graphics driver's.
        double ownMilliseconds = 0;
        /// On the wall clock, whatever the main thread was waiting for.
        double wallMilliseconds = 0;
        double atSeconds = 0;
        /// The forms that were open after it.
        std::string forms;
    };

    MeteredGame(const Desktop::Options& options, Pace pace);

    /// Until the frame that shows the home screen has been handed to the display.
    void ReachHome();
    void Wait(double seconds);
    /// As soon as a tap would arrive there; one that can not arrive within half a minute ends the measurement.
    void Tap(const std::string& path);
    /// Without data, as drive's `open` does, for forms that no screen opens.
    void Open(const std::string& form);
    /// Until the form is open; one that does not come within half a minute ends the measurement.
    void WaitFor(std::string_view form);
    /// Until the form has closed; one that stays half a minute ends the measurement.
    void WaitForClose(std::string_view form);
    /// Until the form has closed, or for that long at the most.
    void WaitWhileOpen(std::string_view form, double seconds);
    /// The stand-in plays until that form is open.
    void PlayUntil(std::string_view form);
    /// The stand-in plays until it holds.
    void PlayUntil(const std::function<bool()>& isThere);
    /// Until the game's bus delivers that event, unless it has since the last event waited for.
    void Hear(const std::string& event);
    /// Skips the rewarded ad that the shell shows, as soon as it is shown.
    void SkipAd();
    /// Until the table waits for the player's card.
    void WaitForTurn();
    /// From the reward of a finished game.
    void GoHome();
    /// As a screen of the game would open it.
    void Open(KF::Main::UIFormId form, std::any userData);

    /// Those of a millisecond and more since the home screen was reached, at the unbraked pace only.
    const std::vector<Frame>& Frames() const { return mFrames; }

private:
    void RunFrame();
    void RunUntil(const std::function<bool()>& isDone, const std::function<void()>& step, double limitSeconds = 3600);
    /// After a moment. False when the node is missing or covered.
    bool TryTap(const std::optional<std::string>& path);

    /// Null at the real pace.
    std::shared_ptr<Engine::ManualClock> mManualClock;
    Desktop::WindowedGame mGame;
    std::vector<Frame> mFrames;
    /// The events delivered since the last one waited for.
    std::set<std::string> mHeard;
    Engine::Scope mListening;
    /// Of the Wait under way, in seconds since the start.
    std::optional<double> mWaitEnd;
};

}  // namespace Bench
