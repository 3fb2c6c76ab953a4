/*
 * Turns signals of the game into one list of JSON entries. The constructor connects the log, and
 * Listen later adds the event bus, the forms, the sounds and the shell; every handler writes
 * through Add, which stamps the time and the kind. Bus events are also passed on through
 * eventDelivered.
 */
#include "tools/drive/Trace.h"

#include "app/core/Managers.h"
#include "app/event/EventComponent.h"
#include "app/sound/SoundComponent.h"
#include "app/ui/UIComponent.h"
#include "desktop/shell/DesktopShell.h"
#include "desktop/shell/ShellCall.h"
#include "engine/core/Environment.h"
#include "engine/core/Log.h"
#include "framework/core/KFEventArgs.h"
#include "tools/drive/StateReport.h"

namespace Drive {
namespace {

using namespace Engine;

// Takes the types that JSON converts by itself. The overloads below win for floats and points,
// whose numbers go through WidenFloat first.
template <class T>
Json Plain(const T& value) {
    return value;
}

Json Plain(float value) {
    return WidenFloat(value);
}

Json Plain(const std::pair<int, float>& pair) {
    return {pair.first, WidenFloat(pair.second)};
}

Json Plain(const std::vector<Vec2>& points) {
    Json list = Json::array();
    for (const Vec2& point : points) list.push_back({WidenFloat(point.x), WidenFloat(point.y)});
    return list;
}

/// Null unless the payload is one of the types.
template <class... Types>
Json PayloadAs(const std::any& payload) {
    // Tries the types in order and stops at the first match, because each assignment yields true.
    // An int64_t fails the test for int, matches the second type and skips the rest. The match is
    // exact, so an empty payload or a type not listed leaves null.
    Json data;
    (void)((payload.type() == typeid(Types) && (data = Plain(std::any_cast<const Types&>(payload)), true)) || ...);
    return data;
}

Json PayloadData(const std::any& payload) {
    return PayloadAs<int, int64_t, bool, float, double, std::string, std::pair<int, int>, std::pair<int, float>,
                     std::vector<int>, std::vector<Vec2>>(payload);
}

// The rest all count as "error"; the constructor has already left out Info.
std::string_view LevelName(LogType type) {
    if (type == LogType::Warning) return "warning";
    return type == LogType::Exception ? "exception" : "error";
}

}  // namespace

Trace::Trace() {
    Log::Received().Connect(this, [this](const LogEntry& entry) {
        if (entry.type != LogType::Info) Add("log", {{"level", LevelName(entry.type)}, {"text", entry.message}});
    });
}

void Trace::Listen(Desktop::DesktopShell& shell) {
    App::Managers::Get<App::EventComponent>().dispatching.Connect(this, [this](const App::EventArgs& args) {
        const auto* event = dynamic_cast<const KF::KFEventArgs*>(&args);
        // Other kinds of event have no key or payload to report and are passed over.
        if (!event) return;
        Add("event", {{"channel", event->Id()}, {"key", event->EventType}, {"data", PayloadData(event->UserData)}});
        // Comes after Add, so a listener that takes the trace finds this event in it.
        eventDelivered.Emit(event->EventType);
    });
    auto& ui = App::Managers::Get<App::UIComponent>();
    ui.formOpened.Connect(this, [this](const App::UIForm& form) {
        Add("form", {{"name", form.Name()}, {"open", true}});
    });
    ui.formClosed.Connect(this, [this](const App::UIForm& form) {
        Add("form", {{"name", form.Name()}, {"open", false}});
    });
    App::Managers::Get<App::SoundComponent>().soundPlayed.Connect(this, [this](const std::string& asset) {
        Add("sound", {{"asset", asset}});
    });
    shell.Called().Connect(this, [this](const Desktop::ShellCall& call) {
        Add("shell", {{"class", call.className}, {"method", call.method}, {"args", call.ArgumentsAsJson()}});
    });
}

void Trace::Add(std::string_view kind, const Json& details) {
    // The log may speak while the engine is starting or shutting down, when it has no clock.
    mEntries.push_back({{"t", Host().clock ? ReportedTime() : 0.0}, {"kind", kind}});
    // Merges the details into the stamped entry, so a detail named "t" or "kind" would overwrite
    // the stamp.
    mEntries.back().update(details);
}

}  // namespace Drive
