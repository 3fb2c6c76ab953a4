/*
 * Drives the game with random commands and throws at the first sign of trouble. The choices come
 * from one generator, so the seed decides them as long as the game answers alike. After the start,
 * Run follows each action with a health check, and ends by finding the way home and quitting.
 * Commands pass through Do, which keeps them for the script. A restart makes a new driver on the
 * same data folder, so what was saved carries over.
 */
#include "tools/soak/Monkey.h"

#include <fmt/chrono.h>
#include <fmt/ranges.h>

#include "engine/time/Time.h"
#include "game/services/player/PlayerService.h"
#include "tools/drive/Inspector.h"

namespace Soak {
namespace {

using namespace Engine;

constexpr int kTapsToGetHome = 300;
constexpr int kTapsToMoveOn = 400;

bool ContainsAny(std::string_view text, std::initializer_list<std::string_view> words) {
    return std::ranges::any_of(words, [&](std::string_view word) { return text.find(word) != std::string_view::npos; });
}

// Looks only at the last part of the path: HomeForm/BtnLocal does not match through its form's
// name, but GameForm/BtnSetting does through its button. The path must hold a slash, as substr
// throws when given npos.
bool LooksLikeAWayOut(std::string_view path) {
    return ContainsAny(path.substr(path.rfind('/')), {"Close", "Home", "Back", "Okay", "Setting", "MaskUp"});
}

}  // namespace

Monkey::Monkey(uint64_t seed) : mRandom(seed) {
    const std::array remoteConfigs{R"({})", R"({"ABtest_CloseAD": "1", "Game_ShowBanner_int": "1"})",
                                   R"({"ABtest_CloseAD": "2", "auto_btn_show_bool": "true", "bid_int": "1"})"};
    const char* network = Chance(15) ? "none" : "wifi";
    // Repeated entries are weights: requested and all come up for 40% of seeds each, none for 20%.
    const char* ads = OneOf(std::array{"requested", "requested", "all", "all", "none"});
    mConfig = fmt::format(R"({{"network": "{}", "shell": {{"ads": "{}", "remoteConfig": {}}}}})", network, ads,
                          OneOf(remoteConfigs));
    mOptions.config = Desktop::SceneConfig::Parse(mConfig);
    mOptions.dataDir = mData.Path();
    std::tie(mOptions.width, mOptions.height) =
        OneOf(std::array<std::pair<int, int>, 4>{{{1280, 720}, {1600, 720}, {1920, 1080}, {1280, 800}}});
}

void Monkey::Run(int actions) {
    Start();
    for (int i = 0; i < actions; ++i) {
        Act();
        CheckHealth();
    }
    FindTheWayHome();
    Do("quit");
    CheckHealth();
}

void Monkey::Start() {
    mOptions.seed = mRandom.Next() >> 32;
    mScript += fmt::format("# --seed {} --size {}x{} --now {:%FT%TZ} --config of {}\n", *mOptions.seed, mOptions.width,
                           mOptions.height, fmt::gmtime(mOptions.now.time_since_epoch().count()), mConfig);
    // The old driver goes first, so that two never share the folder.
    mDriver.reset();
    mDriver = std::make_unique<Drive::Driver>(mOptions);
    if (const Json reply = Do("until HomeForm"); reply["ok"] != true)
        throw std::runtime_error("no home screen at the start: " + reply["error"].dump());
}

void Monkey::Restart() {
    if (Chance(50)) FindTheWayHome();
    // Rounded up to a whole second, so the new start is never earlier than the time the last one
    // reached.
    mOptions.now = std::chrono::ceil<std::chrono::seconds>(Time::UtcNow()) +
                   std::chrono::hours(OneOf(std::array{0, 1, 24, 24 * 31}));
    Do("quit");
    CheckHealth();
    Start();
}

void Monkey::Act() {
    if (mRandom.Range(0, 300) == 0) mIsPatient = Chance(65);
    // The roll is from 0 to 999, so each bound is a running total in tenths of a percent. 640 to
    // 699 makes a double tap 6%, and 800 alone makes a restart 0.1%, about 5 in 5000 actions.
    const int roll = mRandom.Range(0, 1000);
    if (roll < 640) return TapSomething(1);
    if (roll < 700) return TapSomething(2);
    if (roll < 740) return PressSomewhere(0);
    if (roll < 790) return PressSomewhere(mRandom.Range(1, 8));
    if (roll < 800) return StayAway();
    if (roll < 801) return Restart();
    if (roll < 804) return PlayTheDealOut();

    if (roll < 820) {
        Do(fmt::format("ads {}", Chance(3) ? "silent" : OneOf(std::array{"watch", "watch", "skip", "fail"})));
    } else if (roll < 830) {
        Do(fmt::format("store {}", OneOf(std::array{"buy", "cancel", "cancel", "silent"})));
    } else if (roll < 850) {
        Do(fmt::format("type {}", OneOf(std::array{"Ann", "", "WWWWWWWWWWWWWWWW", "<color=#f00>{0}", "十三墩😀"})));
    } else {
        Do(fmt::format("wait {}", mRandom.Range(1, 40) / 10.0));
    }
}

void Monkey::TapSomething(int times) {
    std::vector<Drive::Inspector::Clickable> targets = Drive::Inspector::Clickables();
    if (mIsPatient) std::erase_if(targets, [](const auto& target) { return target.path == "GameForm/BtnSetting"; });
    if (!targets.empty()) {
        // Picked once, so both taps of a double tap land on the same point even if the first
        // changes the screen.
        const Vec2 point = OneOf(targets).point;
        for (int i = 0; i < times; ++i) {
            Do(fmt::format("press {} {}", point.x, point.y));
            Do("release");
        }
    }
    if (Chance(80)) Do(fmt::format("wait {}", mRandom.Range(1, 30) / 50.0));
}

void Monkey::PressSomewhere(int moves) {
    glm::ivec2 point{mRandom.Range(0, mOptions.width), mRandom.Range(0, mOptions.height)};
    const glm::ivec2 step{mRandom.Range(-120, 121), mRandom.Range(-60, 61)};
    Do(fmt::format("press {} {}", point.x, point.y));
    for (int i = 0; i < moves; ++i) {
        point += step;
        Do(fmt::format("move {} {}", point.x, point.y));
    }
    if (Chance(10)) Do("wait 1.5");
    Do("release");
}

void Monkey::StayAway() {
    Do("pause");
    if (Chance(60)) Do(fmt::format("clock {}", OneOf(std::array{3, 70, 700, 7000, 100000})));
    Do("resume");
}

void Monkey::PlayTheDealOut() {
    const bool wasPatient = std::exchange(mIsPatient, true);
    const Json start = Do("state")["game"];
    Json last = start;
    // Any change in the game's state starts the count of taps again, so only a game that stands
    // still throws. Without a game the loop is not entered.
    for (int tapsSinceProgress = 0; last.is_object() && last["round"] == start["round"]; ++tapsSinceProgress) {
        if (last["state"] == "GS_End" || last["state"] == "GS_None") break;
        if (tapsSinceProgress == kTapsToMoveOn) throw std::runtime_error("the game is stuck at " + last.dump());
        TapSomething(1);
        CheckHealth();
        if (const Json now = Do("state")["game"]; std::exchange(last, now) != now) tapsSinceProgress = 0;
    }
    mIsPatient = wasPatient;
}

void Monkey::FindTheWayHome() {
    // Act may have left either of them silent, and a form could then wait for an answer for good.
    Do("ads watch");
    Do("store cancel");
    for (int taps = 0; taps < kTapsToGetHome; ++taps) {
        Do("wait 0.7");
        CheckHealth();
        std::vector<Drive::Inspector::Clickable> targets = Drive::Inspector::Clickables();
        const auto isPlayButton = [](const auto& target) { return target.path.ends_with("/BtnLocal"); };
        if (std::ranges::any_of(targets, isPlayButton) && Drive::Inspector::OpenForms().size() == 2) return;

        const auto leadsElsewhere = [](const auto& target) { return !LooksLikeAWayOut(target.path); };
        // Filters only if some target matches, so it never empties the list. In the other 20% any
        // target may be tapped, which can break a circle of buttons that only seem to lead out.
        if (!std::ranges::all_of(targets, leadsElsewhere) && Chance(80)) std::erase_if(targets, leadsElsewhere);
        if (!targets.empty()) Do("tap " + OneOf(targets).path);
    }
    throw std::runtime_error("no way home from " + Do("state")["forms"].dump());
}

Json Monkey::Do(const std::string& command) {
    // Noted before it runs, so a command that throws is in the script too. A reply that is not ok
    // is left to the caller.
    mScript += command + '\n';
    return mDriver->Execute(command);
}

void Monkey::CheckHealth() {
    // Goes past Do to keep the checks out of the script.
    const Json trace = mDriver->Execute("trace");
    for (const Json& entry : trace["entries"]) {
        if (entry["kind"] == "log") throw std::runtime_error("in the log: " + entry.dump());
        if (entry["kind"] == "form") mFormsSeen.insert(entry["name"]);
    }
    using KF::Main::PlayerService;
    // The trace is still read after quit, but the balance only from a running game.
    if (!mDriver->HasQuit() && PlayerService::Instance().Data.Gold() < 0)
        throw std::runtime_error("the gold is negative");
}

}  // namespace Soak
