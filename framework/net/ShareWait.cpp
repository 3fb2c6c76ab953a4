/*
 * Hands out waits that routines can share, kept in one SharedWaits per run; the timed ones are
 * made on first request and looked up by length, with game time and real time in separate maps.
 */
#include "framework/net/ShareWait.h"

#include <map>

#include "engine/core/PerRun.h"

namespace KF {
namespace {

struct SharedWaits {
    Engine::Wait endOfFrame = Engine::EndOfFrame();
    Engine::Wait fixedStep = Engine::FixedStep();
    std::map<float, ShareWait::TimedWait> Seconds;
    std::map<float, ShareWait::TimedWait> Realtime;
};

}  // namespace

const Engine::Wait& ShareWait::EndOfFrame() {
    return Engine::PerRun<SharedWaits>().endOfFrame;
}

const Engine::Wait& ShareWait::FixedStep() {
    return Engine::PerRun<SharedWaits>().fixedStep;
}

const ShareWait::TimedWait& ShareWait::ForSeconds(float seconds) {
    // An entry that exists is left alone, and std::map never moves its entries, so references
    // given out earlier stay valid.
    return Engine::PerRun<SharedWaits>().Seconds.try_emplace(seconds, TimedWait{seconds, false}).first->second;
}

const ShareWait::TimedWait& ShareWait::ForRealtime(float seconds) {
    return Engine::PerRun<SharedWaits>().Realtime.try_emplace(seconds, TimedWait{seconds, true}).first->second;
}

}  // namespace KF
