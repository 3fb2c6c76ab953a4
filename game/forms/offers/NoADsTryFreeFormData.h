#pragma once

#include <cstdint>

#include "engine/core/PerRun.h"

namespace KF::Main {

enum class NoADsTryFreeFormDataType {
    /// A new ad-free period.
    Open = 0,
    /// More time for the one that is running.
    AddTime = 1,
};

/// Which offer NoADsTryFreeForm makes.
struct NoADsTryFreeFormData {
    NoADsTryFreeFormDataType Type = NoADsTryFreeFormDataType::Open;
};

/// What the player last answered to the ad-free offers. It lasts for the run, and is not stored.
struct NoADsTryFreeFormStaticData {
    static NoADsTryFreeFormStaticData& Get() { return Engine::PerRun<NoADsTryFreeFormStaticData>(); }

    /// When more time was last declined, in milliseconds since 1970; 0 after it was taken.
    int64_t RecordTriggerTime = 0;
    /// The last offer of a new period was taken, so the next one shows that period's empty bar.
    bool IsShowSlider = false;
};

}  // namespace KF::Main
