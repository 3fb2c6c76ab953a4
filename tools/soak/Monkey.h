#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/core/Random.h"
#include "engine/io/TempFolder.h"
#include "tools/drive/Driver.h"

namespace Soak {

/// Plays at random through drive's commands, on a screen and with a configuration that its seed picks. It throws at the
/// first complaint in the log, negative balance, or dead end.
class Monkey {
public:
    explicit Monkey(uint64_t seed);

    /// Acts that many times, and shows before each restart and at the end that taps lead back to the home screen.
    void Run(int actions);

    /// The commands so far, with a line before each start that gives drive's options.
    const std::string& Script() const { return mScript; }
    const std::set<std::string>& FormsSeen() const { return mFormsSeen; }

private:
    void Start();
    void Restart();
    void Act();
    void TapSomething(int times);
    void PressSomewhere(int moves);
    void StayAway();
    void PlayTheDealOut();
    void FindTheWayHome();

    Engine::Json Do(const std::string& command);
    void CheckHealth();
    bool Chance(int percent) { return mRandom.Range(0, 100) < percent; }
    template <class Choices>
    auto OneOf(const Choices& choices) {
        return *(std::begin(choices) + mRandom.Range(0, static_cast<int>(std::size(choices))));
    }

    Engine::Random mRandom;
    Engine::TempFolder mData;
    std::string mConfig;
    Desktop::Options mOptions;
    std::unique_ptr<Drive::Driver> mDriver;
    /// While it is, it leaves the settings alone, so that some games are played to their end.
    bool mIsPatient = false;
    std::string mScript;
    std::set<std::string> mFormsSeen;
};

}  // namespace Soak
