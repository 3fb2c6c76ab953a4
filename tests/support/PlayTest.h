#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/TempFolder.h"
#include "tools/drive/Driver.h"

namespace Testing {

/// The whole game, played through drive's commands in this process, on a data folder of its own. A test calls Start.
/// A warning, error or exception in the log fails the test unless the test takes it with ExpectLogged.
class PlayTest : public ::testing::Test {
protected:
    using Json = Engine::Json;

    PlayTest();
    void TearDown() override;

    /// Lays JSON over the scene's configuration, as --config does, for every later start.
    void Configure(std::string_view json);
    /// Runs after every frame, of this game and of every later start.
    void WatchFrames(std::function<void()> watcher);
    /// Quits a game that is running, and starts one with mOptions. No frame has run when it returns.
    void Launch();
    /// Launch, and on to the finished home screen.
    void Start();
    /// Start, with the device's clock that much later than at the last one.
    void StartLater(std::chrono::seconds later);
    /// Start, as one who has played: the challenge and the dice are offered, and the guide has nothing left to show.
    void StartAsRegular();
    /// After the first game, the guide would hold the home screen until both were tried.
    static void KnowTheBonusAndTheWheel();

    /// The reply. A command that fails throws, which ends the test.
    Json Do(std::string_view command);
    Json Try(std::string_view command);
    void Wait(double seconds) { Do(fmt::format("wait {}", seconds)); }
    /// The name that was hit.
    std::string Until(std::string_view names) { return Do(fmt::format("until {}", names))["hit"]; }
    /// Taps, and then gives whatever that opens the time to come to rest.
    void Tap(std::string_view path);
    /// The shell reports that the rewarded ad of an AdId, which `ads silent` left running, has been watched.
    void FinishAd(int adId);

    Json State() { return Do("state"); }
    Json Player() { return State()["player"]; }
    int64_t Gold() { return Player()["mGold"]; }
    bool IsOpen(std::string_view form);
    bool IsShown(std::string_view path);
    /// The entry of `tree` for a node.
    Json NodeAt(std::string_view path);
    /// The first text on or under a node.
    std::string TextOf(std::string_view path);

    /// From the home screen to the first bid screen of a local game.
    void StartLocalGame();
    /// From the home screen into any room, without the screens that lead there.
    static void EnterRoom(int roomId);
    /// Waits for the bid screen, and confirms what it shows.
    void ConfirmBid();
    /// The paths of the hand's cards that may be played now.
    std::vector<std::string> PlayableCards();
    /// Runs frames until there are some.
    void WaitForTurn();
    /// Waits for the human's turn, and taps the first legal card.
    void PlayCard();
    /// Confirms bids, plays cards and closes the sheets between deals, until the form is open or `done` is true.
    void PlayUntil(std::string_view form);
    void PlayUntil(const std::function<bool()>& done);

    /// The trace since the last call, or since the launch.
    std::vector<Json> TakeTrace();
    /// The analytics events of TakeTrace: each one's name, and after a space its parameters if it has any.
    std::vector<std::string> TakeAnalytics();
    /// Takes every complaint in the log that holds the text, and fails the test when there is none.
    void ExpectLogged(std::string_view text);
    /// The placements of the interstitials and videos that TakeTrace has the shell show.
    std::vector<std::string> TakeShownAds();
    /// Nothing shows clipped text, a raw text key, a caption smaller than the smallest of the style, an image without
    /// a sprite or a scroll bar with nothing to scroll; no text or button is off the screen, and no button nearer its
    /// edge than the style keeps.
    void ExpectPresentable();
    /// The node covers no text or control of the form, nor, unless the form leaves no room, a picture (an image that
    /// frames nothing but its caption).
    void ExpectCoversNothingOf(std::string_view path, std::string_view form, bool leavesRoom = true);

    /// In pixels of the 720-high canvas.
    static constexpr double kSmallestCaption = 16;
    static constexpr double kEdgeMargin = 16;

    Desktop::Options mOptions;
    TempFolder mData;

private:
    /// Repeats `step` between short waits; throws when `done` stays false for twenty minutes.
    void RunUntil(const std::function<bool()>& done, const std::function<void()>& step);
    void CollectTrace();
    void QuitGame();
    void ExpectClearOfTheEdges(const Json& control) const;

    std::unique_ptr<Drive::Driver> mDriver;
    std::function<void()> mWatcher;
    std::vector<Json> mTrace;
    std::vector<std::string> mComplaints;
};

}  // namespace Testing
