/*
 * Drives a windowed game one frame at a time, with taps and waits in place of a player, and keeps
 * the costly frames of the unbraked pace. Every wait ends up in RunFrame, either in a loop of its
 * own or through RunUntil, which throws when the game's time runs past a limit. ReachHome belongs
 * before the other calls, as it sees the loading through and forgets the frames measured until
 * then. The bus listener fills mHeard while frames run, and Hear reads and empties it.
 */
#include "tools/bench/window/MeteredGame.h"

#include "app/core/Managers.h"
#include "app/event/EventComponent.h"
#include "desktop/SystemClock.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Scene.h"
#include "engine/time/CpuTime.h"
#include "engine/time/Time.h"
#include "engine/ui/canvas/ScreenSpace.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/input/Input.h"
#include "framework/core/KFEventArgs.h"
#include "game/shell/StartScene.h"
#include "game/shell/UIFormId.h"
#include "game/shell/UiManager.h"
#include "tools/drive/CommandError.h"
#include "tools/drive/Inspector.h"
#include "tools/drive/StandIn.h"

namespace Bench {

using namespace Engine;

namespace {

constexpr double kLongestStepSeconds = 30;
// Waited before failed attempts too, so that retrying lets time pass: at 1/60 s a frame, about 15
// frames each.
constexpr double kSecondsBetweenTaps = 0.25;
/// Shorter frames are not described, so that the record of them takes next to no memory.
constexpr double kNotableMilliseconds = 1;

bool IsFormOpen(std::string_view name) {
    return std::ranges::count(Drive::Inspector::OpenForms(), name, &Drive::Inspector::OpenForm::name) > 0;
}

std::string NamesOfOpenForms() {
    std::string names;
    for (const auto& form : Drive::Inspector::OpenForms()) names += (names.empty() ? "" : "+") + form.name;
    return names;
}

}  // namespace

// The order of the members matters: mManualClock is declared before mGame, whose initialiser reads
// it to choose the clock. mListening is declared after mHeard, so it is destroyed before the set
// that the handler writes to.
MeteredGame::MeteredGame(const Desktop::Options& options, Pace pace)
    : mManualClock(pace == Pace::Unbraked ? std::make_shared<ManualClock>(options.now) : nullptr),
      mGame(options, mManualClock ? std::shared_ptr<Clock>(mManualClock) : std::make_shared<Desktop::SystemClock>()) {
    App::Managers::Get<App::EventComponent>().dispatching.Connect(mListening, [this](const App::EventArgs& args) {
        if (const auto* event = dynamic_cast<const KF::KFEventArgs*>(&args)) mHeard.insert(event->EventType);
    });
}

void MeteredGame::RunFrame() {
    if (!mManualClock) {
        // At the real pace the process's own share is measured, which the meter's clock readings would add to.
        if (mWaitEnd) {
            // The end may pass between the caller's check and this line, as the real clock runs
            // on; the rest is then zero, not negative.
            const std::chrono::duration<double> left(std::max(*mWaitEnd - Time::SinceStartup(), 0.0));
            mGame.Rest(std::chrono::duration_cast<std::chrono::nanoseconds>(left));
        } else {
            mGame.Rest();
        }
        if (!mGame.RunFrame()) throw std::runtime_error("the game has ended");
        return;
    }
    mManualClock->Advance(ManualClock::kFrame);
    // Read before and after the frame, so that only this frame's driver time is taken off: 5 ms
    // more on the thread with 2 ms more in the driver make 3 ms.
    const auto ownTime = [] { return CpuTime::OfThread() - Rendering::Stats().driverTime; };
    const auto start = ownTime();
    const auto wallStart = std::chrono::steady_clock::now();
    if (!mGame.RunFrame()) throw std::runtime_error("the game has ended");
    const double milliseconds = std::chrono::duration<double, std::milli>(ownTime() - start).count();
    const double wallMilliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count();
    // Either time is enough: a frame of 0.2 ms of its own that waited 40 ms is kept. The names are
    // gathered after both readings, so they cost the frame nothing.
    if (std::max(milliseconds, wallMilliseconds) >= kNotableMilliseconds)
        mFrames.push_back({milliseconds, wallMilliseconds, Time::UnscaledNow(), NamesOfOpenForms()});
}

void MeteredGame::RunUntil(const std::function<bool()>& isDone, const std::function<void()>& step,
                           double limitSeconds) {
    // The condition is tested before the limit and before the first step, so one that already
    // holds runs no frame. Either the step or the condition must run frames, or the limit would
    // never be reached.
    const double limit = Time::UnscaledNow() + limitSeconds;
    while (!isDone()) {
        if (Time::UnscaledNow() > limit) throw std::runtime_error("stuck at " + NamesOfOpenForms());
        step();
    }
}

void MeteredGame::ReachHome() {
    const auto isShown = [] { return !KF::Main::StartScene::IsLoading() && Rendering::Stats().framesDrawn > 0; };
    RunUntil(isShown, [this] { RunFrame(); });
    if (!IsFormOpen("HomeForm")) throw std::runtime_error("the start did not end on the home screen");
    mFrames.clear();
}

void MeteredGame::Wait(double seconds) {
    const double end = Time::SinceStartup() + seconds;
    // A quiet screen is not slept on past the end, which would count as a time without frames.
    mWaitEnd = end;
    while (Time::SinceStartup() < end) RunFrame();
    mWaitEnd.reset();
}

bool MeteredGame::TryTap(const std::optional<std::string>& path) {
    Wait(kSecondsBetweenTaps);
    if (!path) return false;
    try {
        Input::Current().Press(Drive::Inspector::TapPoint(*path));
    } catch (const Drive::CommandError&) {
        return false;
    }
    // The press and the release each get a frame of their own, so that the game sees both.
    RunFrame();
    Input::Current().Release();
    RunFrame();
    return true;
}

void MeteredGame::Tap(const std::string& path) {
    // The attempt is itself the condition, and its wait runs the frames, so the step is empty.
    RunUntil([&] { return TryTap(path); }, [] {}, kLongestStepSeconds);
}

void MeteredGame::Open(const std::string& form) {
    const std::optional<KF::Main::UIFormId> id = KF::Main::FormIdOf(form);
    if (!id || !KF::Main::UiManager::Instance().OpenForm(*id)) throw std::runtime_error("can not open " + form);
    WaitFor(form);
}

void MeteredGame::WaitFor(std::string_view form) {
    RunUntil([&] { return IsFormOpen(form); }, [this] { RunFrame(); }, kLongestStepSeconds);
}

void MeteredGame::WaitForClose(std::string_view form) {
    RunUntil([&] { return !IsFormOpen(form); }, [this] { RunFrame(); }, kLongestStepSeconds);
}

void MeteredGame::WaitWhileOpen(std::string_view form, double seconds) {
    const double end = Time::SinceStartup() + seconds;
    mWaitEnd = end;
    while (Time::SinceStartup() < end && IsFormOpen(form)) RunFrame();
    mWaitEnd.reset();
}

void MeteredGame::PlayUntil(std::string_view form) {
    RunUntil([&] { return IsFormOpen(form); }, [this] { TryTap(Drive::StandIn::NextTap()); });
}

void MeteredGame::PlayUntil(const std::function<bool()>& isThere) {
    RunUntil(isThere, [this] { TryTap(Drive::StandIn::NextTap()); });
}

void MeteredGame::Hear(const std::string& event) {
    RunUntil([&] { return mHeard.contains(event); }, [this] { RunFrame(); }, kLongestStepSeconds);
    // Forgets every event, not just this one: if A and B have both come, Hear("A") returns at
    // once, and a Hear("B") after it waits for another B.
    mHeard.clear();
}

void MeteredGame::SkipAd() {
    const auto skip = [] {
        for (const auto* button : Scene::Current().Root().GetComponentsInChildren<Button>()) {
            if (button->GetNode().Name() == "SkipBtn") return &button->GetNode();
        }
        return static_cast<Node*>(nullptr);
    };
    RunUntil([&] { return skip() != nullptr; }, [this] { RunFrame(); }, kLongestStepSeconds);
    Wait(kSecondsBetweenTaps);
    Input::Current().Press(ScreenSpace::RectOf(*skip()).Center());
    RunFrame();
    Input::Current().Release();
    RunFrame();
}

void MeteredGame::WaitForTurn() {
    RunUntil([] { return !Drive::StandIn::PlayableCards().empty(); }, [this] { RunFrame(); });
}

void MeteredGame::GoHome() {
    // The home form may be open with something still to tap away, so both must hold.
    const auto isHome = [] { return IsFormOpen("HomeForm") && !Drive::StandIn::NextTapHome(); };
    RunUntil(isHome, [this] { TryTap(Drive::StandIn::NextTapHome()); });
}

void MeteredGame::Open(KF::Main::UIFormId form, std::any userData) {
    if (!KF::Main::UiManager::Instance().OpenForm(form, std::move(userData)))
        throw std::runtime_error("the form was not opened");
    RunFrame();
}

}  // namespace Bench
