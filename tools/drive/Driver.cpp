/*
 * Carries out commands given as lines of text on a game without a window, and answers each with a
 * JSON object. Execute finds the handler by the first word, passes it the rest, and turns whatever
 * it throws into an error reply. The game runs in lockstep on a manual clock that moves in Frame
 * and in the clock command, so it stands still between commands. Quitting destroys the host, and
 * from then on only the trace can be asked for.
 */
#include "tools/drive/Driver.h"

#include <fstream>
#include <thread>

#include <fmt/format.h>

#include "app/core/Managers.h"
#include "app/procedure/ProcedureComponent.h"
#include "app/setting/SettingComponent.h"
#include "desktop/Machine.h"
#include "desktop/shell/DesktopShell.h"
#include "engine/core/Application.h"
#include "engine/core/Device.h"
#include "engine/core/Guarded.h"
#include "engine/render/Rendering.h"
#include "engine/render/display/OffscreenDisplay.h"
#include "engine/text/InputField.h"
#include "engine/ui/input/Input.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/KFNotification.h"
#include "game/Constant.h"
#include "game/data/RoomId.h"
#include "game/shell/StartScene.h"
#include "game/shell/UiManager.h"
#include "tools/drive/CommandError.h"
#include "tools/drive/Inspector.h"
#include "tools/drive/StandIn.h"
#include "tools/drive/StateReport.h"

namespace Drive {
namespace {

using namespace Engine;

// Turns seconds into frames, so it has to agree with the 1/60 s that the manual clock advances in
// each frame.
constexpr int kFramesPerSecond = 60;
constexpr int kUntilLimitSeconds = 600;
// Limits are counted in steps, here 3600 * 60 = 216000. A step of play that taps runs two frames,
// so the game's own time can go further than this.
constexpr int kPlayLimitSeconds = 3600;
constexpr int kFramesBetweenMoves = 6;
constexpr double kLongestWait = 24 * 3600;
constexpr double kLongestClockJump = 10 * 365 * 24 * 3600.0;
/// As a window may be made.
constexpr int kSmallestScreenSide = 180;
constexpr int kLargestScreenSide = 8192;

double ParseSeconds(std::string_view text, double most) {
    const std::optional<double> seconds = ParseNumber<double>(text);
    // Written as a negated range so that NaN is refused too: each comparison with it is false, and
    // a test for being below 0 or above the most would let it through.
    if (!seconds || !(*seconds >= 0 && *seconds <= most)) {
        throw CommandError(fmt::format("'{}' is not a number of seconds from 0 to {}", text, most));
    }
    return *seconds;
}

Vec2 ParsePoint(std::string_view text) {
    const std::vector<std::string_view> words = Words(text);
    const auto x = words.size() == 2 ? ParseNumber<float>(words[0]) : std::nullopt;
    const auto y = words.size() == 2 ? ParseNumber<float>(words[1]) : std::nullopt;
    // Negative coordinates pass, but NaN and magnitudes from a million up do not.
    if (!x || !y || !(std::abs(*x) < 1e6f && std::abs(*y) < 1e6f))
        throw CommandError(fmt::format("'{}' is not X Y", text));
    return {*x, *y};
}

glm::ivec2 ParseSize(std::string_view text) {
    // "1280x720" gives two sides; any other number of parts leaves both empty, and so is refused
    // below. Both limits are themselves allowed.
    const std::vector<std::string_view> sides = Split(text, "x");
    const auto width = sides.size() == 2 ? ParseNumber<int>(sides[0]) : std::nullopt;
    const auto height = sides.size() == 2 ? ParseNumber<int>(sides[1]) : std::nullopt;
    const auto fits = [](std::optional<int> side) {
        return side && *side >= kSmallestScreenSide && *side <= kLargestScreenSide;
    };
    if (!fits(width) || !fits(height)) {
        throw CommandError(
            fmt::format("'{}' is not WxH with sides from {} to {}", text, kSmallestScreenSide, kLargestScreenSide));
    }
    return {*width, *height};
}

/// The first word, and what follows the one space after it.
std::pair<std::string_view, std::string_view> SplitFirstWord(std::string_view text) {
    // "tap HomeForm/BtnLocal" gives "tap" and the path, and "quit" gives "quit" and an empty rest.
    // Both views point into the given text, which must outlive them.
    const size_t space = text.find(' ');
    return {text.substr(0, space), space == std::string_view::npos ? "" : text.substr(space + 1)};
}

template <class T>
T ParseChoice(std::string_view text, std::initializer_list<std::pair<std::string_view, T>> choices) {
    std::string names;
    for (const auto& [name, value] : choices) {
        if (name == text) return value;
        // Gathered along the way, and complete only when nothing matched, which is when the error
        // needs the whole list.
        names += fmt::format(" {}", name);
    }
    throw CommandError(fmt::format("'{}' is not one of:{}", text, names));
}

// The order of the open forms decides, not that of the names; empty when none of them is open.
std::string FirstOpenForm(const std::vector<std::string_view>& names) {
    for (const Inspector::OpenForm& form : Inspector::OpenForms()) {
        if (std::ranges::count(names, form.name) > 0) return form.name;
    }
    return {};
}

// Their own procedure opens and closes them, and it is that procedure their buttons ask to leave, so they are reached
// as the game reaches them: from the home screen's procedure, the table as its Play button does.
void OpenThroughProcedure(KF::Main::UIFormId form) {
    namespace Notification = KF::Main::Notification;
    if (KF::GameEntryBase::Procedure->CurrentProcedureName() != "ProcedureMain") {
        throw CommandError(fmt::format("'{}' is opened only from the home screen", KF::Main::NameOf(form)));
    }
    // Open passes only the login and the table, so the other branch can take the table for
    // granted. A further form would need a branch of its own.
    if (form == KF::Main::UIFormId::LoginForm) {
        KF::KFNotification::Push(nullptr, Notification::EventId_ProcedureState, Notification::ProcedureStateLogin);
    } else {
        KF::KFNotification::Push(nullptr, Notification::EventId_ProcedureState, Notification::ProcedureStateGame,
                                 KF::Main::RoomId::kLocal);
    }
}

}  // namespace

Driver::Driver(const Desktop::Options& options, bool drawsEveryFrame)
    : mClock(std::make_shared<ManualClock>(options.now)) {
    // A network named in the configuration decides what the game is told of its connection;
    // otherwise it is told of a local network.
    const auto reachability = options.config.network ? options.config.FixedReachability() : Reachability::LocalNetwork;
    mNetwork = Network::ForSystem({.reachability = reachability, .loopbackOnly = true});
    // The host shares the clock and the network with the driver, which advances the one and
    // watches the other for open requests. Without a given seed it is 1, so that runs repeat.
    mHost = std::make_unique<Desktop::GameHost>(
        options, Environment{.clock = mClock,
                             .seed = options.seed.value_or(1),
                             .device = {.uniqueIdentifier = "drive"},
                             .packageRoot = Desktop::Machine::PackageRoot(),
                             .dataRoot = options.dataDir,
                             .lockstep = true,
                             .display = std::make_shared<OffscreenDisplay>(drawsEveryFrame),
                             .network = mNetwork});
    // The trace and both answers need the shell, so they come after the host. The defaults are set
    // with the same words as the commands take.
    mTrace.Listen(mHost->Shell());
    Ads("watch");
    Store("buy");
}

Driver::Command Driver::CommandNamed(std::string_view name) {
    return ParseChoice<Command>(
        name, {{"wait", &Driver::Wait},       {"until", &Driver::Until},     {"play", &Driver::Play},
               {"tap", &Driver::Tap},         {"press", &Driver::Press},     {"move", &Driver::Move},
               {"release", &Driver::Release}, {"type", &Driver::Type},       {"open", &Driver::Open},
               {"send", &Driver::Send},       {"ads", &Driver::Ads},         {"store", &Driver::Store},
               {"clock", &Driver::MoveClock}, {"pause", &Driver::Pause},     {"resume", &Driver::Resume},
               {"quit", &Driver::Quit},       {"setting", &Driver::Setting}, {"resize", &Driver::Resize},
               {"shot", &Driver::Shot},       {"tree", &Driver::Tree},       {"state", &Driver::State},
               {"trace", &Driver::TakeTrace}});
}

Json Driver::Execute(std::string_view line) {
    const auto [name, arguments] = SplitFirstWord(Trim(line));
    Json reply{{"ok", true}};
    try {
        const Command command = CommandNamed(name);
        // The handlers reach into the host, which is gone after a quit. The name is looked up
        // first, so an unknown command is still reported as such.
        if (HasQuit() && command != &Driver::TakeTrace) throw CommandError("the game has quit");
        // A handler with nothing to tell returns null, which leaves the plain "ok"; an object is
        // merged in, as in {"ok": true, "hit": "HomeForm"}.
        if (const Json result = (this->*command)(Trim(arguments)); result.is_object()) reply.update(result);
    } catch (const CommandError& error) {
        reply = {{"ok", false}, {"error", error.what()}};
    } catch (const std::exception& error) {
        // It left the game's own code, which in a window ends the game: the trace shows it as an exception too.
        LogCurrentException();
        reply = {{"ok", false}, {"error", error.what()}};
    }
    // The game may have asked to quit during the command. The host goes only now, when the handler
    // has returned and the reply is made.
    if (!HasQuit() && Application::IsQuitRequested()) Quit({});
    return reply;
}

void Driver::Frame() {
    // A real server needs real time to answer before the game's own time-outs run out.
    if (mNetwork->RequestsInFlight() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    mClock->Advance(ManualClock::kFrame);
    // From the request to quit on, only the clock moves. The test stands before the use of mHost,
    // which Execute resets once a quit is asked for.
    if (Application::IsQuitRequested()) return;
    mHost->GetRuntime().Step();
    if (mWatcher) mWatcher();
}

Json Driver::Wait(std::string_view seconds) {
    // Rounded to the nearest frame: 0.01 s is 0.6 frames and runs one, while 0.008 s is 0.48 and
    // runs none.
    for (auto frames = std::lround(ParseSeconds(seconds, kLongestWait) * kFramesPerSecond); frames > 0; --frames)
        Frame();
    return {};
}

Json Driver::Until(std::string_view names) {
    return RunUntil(names, kUntilLimitSeconds, [this] { Frame(); });
}

Json Driver::Play(std::string_view names) {
    return RunUntil(names, kPlayLimitSeconds, [this, steps = 0]() mutable {
        // Five steps of six run a plain frame, and the sixth asks for a move. The tap goes through
        // Execute so that its failure comes back as a reply, where an exception would end the
        // whole play.
        const auto path = ++steps % kFramesBetweenMoves == 0 ? StandIn::NextTap() : std::nullopt;
        // What is still hidden or covered is tried again later.
        if (!path || Execute("tap " + *path)["ok"] == false) Frame();
    });
}

Json Driver::RunUntil(std::string_view names, int limitSeconds, const std::function<void()>& step) {
    const std::vector<std::string_view> wanted = Words(names);
    if (wanted.empty()) throw CommandError("the name of a form or event is needed");

    // A form that is already open is a hit at once, without a step. Events count only from here
    // on, since the listening starts below.
    std::string hit = FirstOpenForm(wanted);
    const Scope waiting;
    // The handler refers to locals, and the scope ends the connection along with them. The first
    // wanted event stays the hit, even when others follow in the same step or a wanted form opens
    // in it.
    mTrace.eventDelivered.Connect(waiting, [&](const std::string& key) {
        if (hit.empty() && std::ranges::count(wanted, key) > 0) hit = key;
    });
    for (int frame = 0; hit.empty() && frame < limitSeconds * kFramesPerSecond; ++frame) {
        step();
        if (hit.empty()) hit = FirstOpenForm(wanted);
    }
    if (hit.empty()) throw CommandError(fmt::format("none of '{}' came within {} s", names, limitSeconds));
    return {{"hit", hit}};
}

Json Driver::Tap(std::string_view path) {
    // The point is found before the press, so a node that can not be tapped throws with nothing
    // held down. A tap takes two frames, one for the press and one in Release.
    Input::Current().Press(Inspector::TapPoint(path));
    Frame();
    return Release({});
}

Json Driver::Press(std::string_view point) {
    // Stays down until a release, so that press, move and release make a drag, each with a frame
    // of its own.
    Input::Current().Press(ParsePoint(point));
    Frame();
    return {};
}

Json Driver::Move(std::string_view point) {
    Input::Current().Move(ParsePoint(point));
    Frame();
    return {};
}

Json Driver::Release(std::string_view) {
    Input::Current().Release();
    Frame();
    return {};
}

Json Driver::Type(std::string_view text) {
    InputField* field = InputField::Focused();
    if (!field) throw CommandError("no input field has the focus");
    field->SetText(text);
    Frame();
    return {};
}

Json Driver::Open(std::string_view form) {
    using KF::Main::UIFormId;
    const std::optional<UIFormId> id = KF::Main::FormIdOf(form);
    if (!id) throw CommandError(fmt::format("there is no form '{}'", form));
    // Refused only while no home screen is open: once it is, a form may be opened even if the
    // loading still counts as under way.
    if (KF::Main::StartScene::IsLoading() && FirstOpenForm({"HomeForm"}).empty())
        throw CommandError("the game is still loading");
    if (*id == UIFormId::LoginForm || *id == UIFormId::GameForm) {
        OpenThroughProcedure(*id);
    } else if (!KF::Main::UiManager::Instance().OpenForm(*id)) {
        throw CommandError(fmt::format("opening '{}' was refused", form));
    }
    return {};
}

Json Driver::Send(std::string_view methodAndText) {
    const auto [method, quoted] = SplitFirstWord(methodAndText);
    // The text comes as a JSON string so that one line can carry line breaks, as "a\nb". Anything
    // that does not start with a quote is parsed as nothing, which fails without throwing and is
    // refused below, as are broken strings.
    const Json text = Json::parse(quoted.starts_with('"') ? quoted : "", nullptr, false);
    if (!text.is_string()) throw CommandError("send needs a method and a JSON string");
    mHost->Shell().Send(std::string(method), text.get<std::string>());
    Frame();
    return {};
}

Json Driver::Ads(std::string_view answer) {
    using Desktop::AdAnswer;
    mHost->Shell().SetAdAnswer(ParseChoice<AdAnswer>(answer, {{"watch", AdAnswer::Watch},
                                                              {"skip", AdAnswer::Skip},
                                                              {"fail", AdAnswer::Fail},
                                                              {"silent", AdAnswer::Silent}}));
    return {};
}

Json Driver::Store(std::string_view answer) {
    using Desktop::StoreAnswer;
    mHost->Shell().SetStoreAnswer(ParseChoice<StoreAnswer>(
        answer, {{"buy", StoreAnswer::Buy}, {"cancel", StoreAnswer::Cancel}, {"silent", StoreAnswer::Silent}}));
    return {};
}

Json Driver::MoveClock(std::string_view seconds) {
    // No frame runs here, so the game meets the whole jump in its next one. The longest, 315360000
    // s, is about 3.2e17 ns and fits into 64 bits.
    mClock->Advance(std::chrono::nanoseconds(std::llround(ParseSeconds(seconds, kLongestClockJump) * 1e9)));
    return {};
}

Json Driver::Pause(std::string_view) {
    mHost->GetRuntime().SetPaused(true);
    return {};
}

Json Driver::Resume(std::string_view) {
    mHost->GetRuntime().SetPaused(false);
    return {};
}

Json Driver::Quit(std::string_view) {
    // The trace belongs to the driver and not to the host, so it can still be read afterwards.
    mHost.reset();
    return {};
}

Json Driver::Setting(std::string_view key) {
    if (key.empty()) throw CommandError("setting needs a key");
    const std::optional<std::string> value = App::Managers::Get<App::SettingComponent>().GetText(key);
    // A key without a value answers null, which tells it from one that holds an empty text.
    return {{"value", value ? Json(*value) : Json()}};
}

Json Driver::Resize(std::string_view size) {
    const glm::ivec2 screen = ParseSize(size);
    Screen::Resize(screen.x, screen.y);
    Frame();
    return {};
}

Json Driver::Shot(std::string_view file) {
    std::ofstream stream(std::string(file), std::ios::binary);
    // The flush brings a failed write to light here; left to the stream's destructor, it would go
    // unnoticed. A file that can not be opened is refused before anything is captured.
    if (!stream || !(stream << Rendering::Capture().EncodePng() << std::flush)) {
        throw CommandError(fmt::format("can not write '{}'", file));
    }
    return {};
}

Json Driver::Tree(std::string_view path) {
    return {{"nodes", Inspector::Tree(path)}};
}

Json Driver::State(std::string_view) {
    return ReportState();
}

Json Driver::TakeTrace(std::string_view) {
    return {{"entries", mTrace.Take()}};
}

}  // namespace Drive
