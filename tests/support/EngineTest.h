#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "tests/support/TempFolder.h"

namespace Testing {

/// A running engine on a manual clock (Monday 2026-03-02, 04:00 UTC) with the baked assets and an empty data folder.
/// A warning, error or exception in the log fails the test unless the test takes it with ExpectLogged.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { Start(); }
    void TearDown() override;

    /// Overridden to change the environment before each start.
    virtual void Configure(Engine::Environment& /*environment*/) {}
    /// Overridden to build the scene after each start.
    virtual void Populate() {}

    /// Quits, shuts down and starts again on the same clock and data folder.
    void Restart();

    void Step(int frames = 1);
    void Wait(double seconds);

    /// Takes every warning, error and exception that holds the text, and fails the test when there is none.
    void ExpectLogged(std::string_view text);

    TempFolder mData;
    std::shared_ptr<Engine::ManualClock> mClock = std::make_shared<Engine::ManualClock>(
        std::chrono::sys_days(std::chrono::year(2026) / 3 / 2) + std::chrono::hours(4));
    std::unique_ptr<Engine::Runtime> mRuntime;
    /// An owner for what the test itself schedules or subscribes.
    Engine::Scope mOwner;

private:
    void Start();

    Engine::Scope mLogListener;
    std::vector<std::string> mComplaints;
};

}  // namespace Testing
