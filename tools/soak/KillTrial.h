#pragma once

#include <cstdint>

#include "engine/core/Random.h"
#include "engine/io/TempFolder.h"

namespace Soak {

/// Kills a game whose gold rises every frame, and looks at what the next start finds. All rounds share one record.
class KillTrial {
public:
    /// In real time the game runs as it does in a window, but what is lost then depends on the machine's load.
    KillTrial(uint64_t seed, bool realTime) : mRandom(seed), mRealTime(realTime) {}

    /// The seconds of play that were lost. Throws when the record does not load cleanly, or lost more than a second.
    double KillOnce();

private:
    struct Progress;

    [[noreturn]] void EarnForEver(Progress& progress) const;
    int64_t GoldAtNextStart() const;

    Engine::Random mRandom;
    bool mRealTime;
    Engine::TempFolder mData;
};

}  // namespace Soak
