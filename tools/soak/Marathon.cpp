/*
 * Plays whole games through drive's commands in a single process, and takes a census of the heap
 * and of the engine's live objects after each. A game ends back at the home screen before its
 * census, so that the counts of two games can be compared. A log entry, or a home screen that is
 * out of reach, throws.
 */
#include "tools/soak/Marathon.h"

#include <malloc.h>

#include "app/event/EventComponent.h"
#include "engine/animation/Tweens.h"
#include "engine/scene/Scene.h"
#include "engine/time/Routine.h"
#include "engine/time/Timer.h"
#include "game/shell/GameEntry.h"
#include "tools/drive/StandIn.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace Soak {

using namespace Engine;

namespace {

constexpr int kMostTapsToHome = 40;

size_t HeapBytesInUse() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    // uordblks leaves out the large blocks that malloc maps directly, which are in hblkhd.
    return heap.uordblks + heap.hblkhd;
#endif
}

Marathon::Census TakeCensus() {
    Marathon::Census census;
    const auto count = [&census](const char* name, size_t number) { census[name] = static_cast<int64_t>(number); };
    count("heap KiB", HeapBytesInUse() / 1024);
    count("nodes", Scene::Current().NodeCount());
    count("tweens", Tweens::LiveCount());
    count("timers", Timer::LiveCount());
    count("routines", LiveRoutineCount());
    count("subscriptions", KF::Main::GameEntry::Event->SubscriptionCount());
    return census;
}

}  // namespace

// mData is declared before mDriver, so the folder exists when the driver is given its path.
Marathon::Marathon(uint64_t seed) : mDriver({.dataDir = mData.Path(), .seed = seed}) {
    Do("until HomeForm");
    Do("wait 1");
}

Marathon::Census Marathon::PlayGame() {
    Do("tap HomeForm/BtnLocal");
    Do("play RewardForm");
    GoHome();
    CheckLog();
    return TakeCensus();
}

Json Marathon::Do(const std::string& command) {
    Json reply = mDriver.Execute(command);
    if (reply["ok"] != true) throw std::runtime_error(fmt::format("{}: {}", command, reply["error"].dump()));
    return reply;
}

void Marathon::GoHome() {
    for (int taps = 0; taps < kMostTapsToHome; ++taps) {
        // Long enough for what the last tap set off to come to an end.
        Do("wait 5");
        const std::optional<std::string> path = Drive::StandIn::NextTapHome();
        if (!path) return;
        // Goes past Do, so a tap that fails does not throw. The next turn waits and looks again,
        // up to 40 times in all.
        mDriver.Execute("tap " + *path);
    }
    throw std::runtime_error("no way home from " + Do("state")["forms"].dump());
}

void Marathon::CheckLog() {
    const Json trace = Do("trace");
    for (const Json& entry : trace["entries"]) {
        if (entry["kind"] == "log") throw std::runtime_error("in the log: " + entry.dump());
    }
}

}  // namespace Soak
