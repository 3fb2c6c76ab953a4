#pragma once

#include "engine/time/Time.h"

namespace KF::Main {

/// Holds a form's buttons still from an ad's request until its answer, or for two seconds when none comes.
class AdLock {
public:
    void Lock() { mUntil = Engine::Time::SinceStartup() + kSeconds; }
    void Release() { mUntil = 0; }
    bool IsLocked() const { return Engine::Time::SinceStartup() < mUntil; }

private:
    static constexpr double kSeconds = 2;

    double mUntil = 0;
};

}  // namespace KF::Main
