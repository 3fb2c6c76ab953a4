// Takes one measurement of the game in its window, in a process of its own:
// metered-game start|game|idle|dialog|levelup|forms WALK|resize [OPTIONS].

#include <functional>
#include <optional>
#include <variant>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>
#include <malloc.h>

#include "engine/render/Rendering.h"
#include "engine/render/Sprite.h"
#include "engine/time/CpuTime.h"
#include "engine/time/Time.h"
#include "engine/ui/graphics/Image.h"
#include "tools/bench/window/FormWalks.h"
#include "tools/bench/window/MeteredGame.h"
#include "tools/bench/window/Readings.h"
#include "tools/drive/Inspector.h"

namespace Bench {
namespace {

constexpr double kFrameBudgetMilliseconds = 4;
constexpr size_t kFramesListed = 12;
constexpr double kSettlingSeconds = 1.5;
/// The period of the light that sweeps over the home screen's Play tile, which goes on under whatever covers it.
constexpr double kHomePeriodSeconds = 7;

void MeasureStart(const Desktop::Options& options) {
    MeteredGame game(options, MeteredGame::Pace::Real);
    game.ReachHome();
    glFinish();
    Readings::Print("drawn_at_ms", Readings::NowMilliseconds());
}

/// Five deals, from the home screen and back to it, with the peak of memory at home before the first. The slowest
/// frames are listed as comments.
void MeasureGame(const Desktop::Options& options) {
    MeteredGame game(options, MeteredGame::Pace::Unbraked);
    game.ReachHome();
    game.Wait(1);
    Readings::Print("home_peak_mib", Readings::PeakMebibytes());
    game.Tap("HomeForm/BtnLocal");
    game.PlayUntil("RewardForm");
    game.GoHome();
    game.Wait(1);
    Readings::Print("peak_mib", Readings::PeakMebibytes());

    std::vector<MeteredGame::Frame> frames = game.Frames();
    std::ranges::sort(frames, std::greater(), &MeteredGame::Frame::ownMilliseconds);
    const auto isOver = [](const auto& frame) { return frame.ownMilliseconds > kFrameBudgetMilliseconds; };
    Readings::Print("slowest_ms", frames.empty() ? 0 : frames.front().ownMilliseconds);
    Readings::Print("frames_over_4_ms", static_cast<double>(std::ranges::count_if(frames, isOver)));
    for (const auto& frame : std::span(frames).first(std::min(frames.size(), kFramesListed))) {
        fmt::print("# {:.2f} ms at {:.2f} s: {}\n", frame.ownMilliseconds, frame.atSeconds, frame.forms);
    }
}

/// The share of a core of all threads, the graphics driver's and the mixer's among them; the frames shown each
/// second, and the pixels painted for each of them; and the frames run each second, shown or not.
void Measure(const std::string& name, const std::function<void()>& meanwhile) {
    const Engine::RenderStats before = Engine::Rendering::Stats();
    const int64_t framesBefore = Engine::Time::FrameCount();
    const double start = Readings::NowMilliseconds();
    const auto spentBefore = Engine::CpuTime::OfProcess();
    meanwhile();
    const std::chrono::duration<double, std::milli> spent = Engine::CpuTime::OfProcess() - spentBefore;
    const double elapsed = Readings::NowMilliseconds() - start;
    const Engine::RenderStats& after = Engine::Rendering::Stats();
    const auto shown = static_cast<double>(after.framesShown - before.framesShown);
    const auto painted = static_cast<double>(after.pixelsPainted - before.pixelsPainted);
    Readings::Print((name + "_percent").c_str(), 100 * spent.count() / elapsed);
    Readings::Print((name + "_frames_per_s").c_str(), 1000 * shown / elapsed);
    const auto run = static_cast<double>(Engine::Time::FrameCount() - framesBefore);
    Readings::Print((name + "_frames_run_per_s").c_str(), 1000 * run / elapsed);
    Readings::Print((name + "_pixels_per_frame").c_str(), shown > 0 ? painted / shown : 0);
    Readings::Print((name + "_frames").c_str(), shown);
    Readings::Print((name + "_seconds").c_str(), elapsed / 1000);
}

void MeasureWaiting(MeteredGame& game, const std::string& name, double seconds) {
    Measure(name, [&] { game.Wait(seconds); });
}

void WaitForPicture(MeteredGame& game, bool moving) {
    constexpr int kMostLooks = 100;
    for (int look = 0; look < kMostLooks; ++look) {
        const int64_t drawnBefore = Engine::Rendering::Stats().framesDrawn;
        game.Wait(0.25);
        if ((Engine::Rendering::Stats().framesDrawn != drawnBefore) == moving) return;
    }
}

/// "home" is one whole period of the light that sweeps over the Play tile, and "still" the rest between two sweeps.
/// While "bidding" the ring around the player's head moves, and the sound device has been opened; "dealing" runs from
/// the tap on Play until the bid is asked for.
void MeasureIdle(const Desktop::Options& options) {
    MeteredGame game(options, MeteredGame::Pace::Real);
    game.ReachHome();
    game.Wait(kSettlingSeconds);
    MeasureWaiting(game, "home", 7);
    WaitForPicture(game, true);
    WaitForPicture(game, false);
    MeasureWaiting(game, "still", 4);

    game.Tap("HomeForm/BtnLocal");
    // From the tap to the bid: the table comes, and the cards are dealt.
    Measure("dealing", [&] { game.PlayUntil("GameBidForm"); });
    game.Wait(kSettlingSeconds);
    MeasureWaiting(game, "bidding", 4);

    game.Tap("GameBidForm/BtnConfirm");
    game.WaitForTurn();
    game.Wait(kSettlingSeconds);
    MeasureWaiting(game, "table", 4);

    // Only a window manager can minimise, and there may be none. The game takes a hidden window the same way.
    SDL_HideWindow(SDL_GL_GetCurrentWindow());
    game.Wait(kSettlingSeconds);
    MeasureWaiting(game, "minimised", 6);
}

/// The settings open over the home screen: the dimmer fades in over everything, so each frame is painted whole.
void MeasureDialog(const Desktop::Options& options) {
    MeteredGame game(options, MeteredGame::Pace::Real);
    game.ReachHome();
    game.Wait(kSettlingSeconds);
    game.Tap("HomeForm/NodeTop/TopLeftNode/BtnSetting");
    MeasureWaiting(game, "dialog", 0.6);
}

/// The level-up screen over the home screen, showing the head that the record names, perhaps from a web address:
/// the peak of memory and the slowest frame within five seconds of its opening, and the size of the head shown then.
void MeasureLevelUp(const Desktop::Options& options) {
    MeteredGame game(options, MeteredGame::Pace::Unbraked);
    game.ReachHome();
    game.Wait(1);
    Readings::Print("home_peak_mib", Readings::PeakMebibytes());
    game.Open(KF::Main::UIFormId::UpgradeForm, std::string("1"));
    game.Wait(5);
    Readings::Print("peak_mib", Readings::PeakMebibytes());

    const auto slowest = [&](auto MeteredGame::Frame::*measure) {
        const auto frame = std::ranges::max_element(game.Frames(), std::less(), measure);
        return frame == game.Frames().end() ? 0 : (*frame).*measure;
    };
    Readings::Print("slowest_ms", slowest(&MeteredGame::Frame::ownMilliseconds));
    Readings::Print("slowest_wall_ms", slowest(&MeteredGame::Frame::wallMilliseconds));
    const auto* head = Drive::Inspector::Find("UpgradeForm/ImgHead").GetComponent<Engine::Image>();
    const Engine::Vec2 size = head && head->GetSprite() ? head->GetSprite()->Size() : Engine::Vec2(0);
    Readings::Print("head_width", size.x);
    Readings::Print("head_height", size.y);
}

/// One step of a walk, on the game that is running now; a restart puts another in its place.
void Take(const Desktop::Options& options, std::optional<MeteredGame>& game, const Step& step) {
    struct Taker {
        const Desktop::Options& options;
        std::optional<MeteredGame>& game;
        void operator()(const Tap& tap) const { game->Tap(tap.path); }
        void operator()(const Open& open) const { game->Open(open.form); }
        void operator()(const Expect& expect) const { game->WaitFor(expect.form); }
        void operator()(const Gone& gone) const { game->WaitForClose(gone.form); }
        void operator()(const LeaveAlone& alone) const {
            if (!alone.closesItself) {
                game->Wait(kSettlingSeconds);
                MeasureWaiting(*game, alone.name, kHomePeriodSeconds);
                return;
            }
            const double seconds = alone.seconds.value_or(kHomePeriodSeconds);
            Measure(alone.name, [&] { game->WaitWhileOpen(FormOf(alone.name), seconds); });
        }
        void operator()(const PlayUntil& play) const { game->PlayUntil(play.form); }
        void operator()(const PlayTo& play) const { game->PlayUntil(play.isThere); }
        void operator()(const Hear& hear) const { game->Hear(hear.event); }
        void operator()(const Pause& pause) const { game->Wait(pause.seconds); }
        void operator()(const Change& change) const { change.make(); }
        void operator()(const Restart&) const {
            // The data folder is the game's alone until it has ended.
            game.reset();
            game.emplace(options, MeteredGame::Pace::Real);
            game->ReachHome();
        }
        void operator()(const SkipAd&) const { game->SkipAd(); }
    };
    std::visit(Taker{options, game}, step);
}

/// The walk that `forms` takes, named on the command line.
std::string sFormWalk;

/// Each form of one walk left alone for a whole period of the home screen's light, which goes on under many of them:
/// the share of a core and the pixels painted a frame of each, named by form and state.
void MeasureForms(const Desktop::Options& options) {
    const FormWalk& walk = FormWalks().at(sFormWalk);
    Desktop::Options walkOptions = options;
    if (!walk.config.empty()) walkOptions.config = Desktop::SceneConfig::Parse(walk.config);
    std::optional<MeteredGame> game;
    game.emplace(walkOptions, MeteredGame::Pace::Real);
    game->ReachHome();
    for (const Step& step : walk.steps) Take(walkOptions, game, step);
}

/// Resident memory at home at the window's first size, at twice its width and height, and back at the first: now,
/// and the most it ever was.
void MeasureResize(const Desktop::Options& options) {
    MeteredGame game(options, MeteredGame::Pace::Real);
    game.ReachHome();
    const auto measure = [&](const std::string& name, glm::ivec2 size) {
        SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), size.x, size.y);
        // Long enough for the pages of freed memory to go back, which they do every sixty frames shown.
        game.Wait(2 * kHomePeriodSeconds);
        Readings::Print((name + "_rss_mib").c_str(), Readings::ResidentMebibytes());
        Readings::Print((name + "_peak_mib").c_str(), Readings::PeakMebibytes());
        const struct mallinfo2 heap = mallinfo2();
        constexpr double kMebibyte = 1 << 20;
        fmt::print("# {}: the heap {:.1f} MiB in use and {:.1f} free, {:.1f} in blocks of their own\n", name,
                   static_cast<double>(heap.uordblks) / kMebibyte, static_cast<double>(heap.fordblks) / kMebibyte,
                   static_cast<double>(heap.hblkhd) / kMebibyte);
    };
    const glm::ivec2 first(options.width, options.height);
    measure("fresh", first);
    measure("large", 2 * first);
    measure("back", first);
}

}  // namespace
}  // namespace Bench

int main(int argc, char** argv) {
    const std::map<std::string_view, void (*)(const Desktop::Options&)> measurements{
        {"start", Bench::MeasureStart},   {"game", Bench::MeasureGame},       {"idle", Bench::MeasureIdle},
        {"dialog", Bench::MeasureDialog}, {"levelup", Bench::MeasureLevelUp}, {"forms", Bench::MeasureForms},
        {"resize", Bench::MeasureResize}};
    const bool isForms = argc >= 2 && argv[1] == std::string_view("forms");
    if (argc < 2 || !measurements.contains(argv[1]) ||
        (isForms && (argc < 3 || !Bench::FormWalks().contains(argv[2])))) {
        std::string walks;
        for (const auto& [name, walk] : Bench::FormWalks()) walks += (walks.empty() ? "" : "|") + name;
        fmt::print(stderr, "Usage: metered-game start|game|idle|dialog|levelup|forms {}|resize [the game's options]\n",
                   walks);
        return 2;
    }
    if (isForms) Bench::sFormWalk = argv[2];
    const int firstOption = isForms ? 3 : 2;
    return Desktop::RunProgram(Desktop::Program::Game, {argv + firstOption, argv + argc}, measurements.at(argv[1]));
}
