/*
 * Runs the engine frame by frame on a manual clock and turns unexpected log entries into test
 * failures. Start hooks the log, fills in the environment, creates the runtime and then builds the
 * scene, and Restart goes through all of that again.
 */
#include "tests/support/EngineTest.h"

#include <cmath>

namespace Testing {

void EngineTest::Start() {
    // Listening begins before the runtime is created, so complaints from its construction count as
    // well.
    Engine::Log::Received().Connect(mLogListener, [this](const Engine::LogEntry& entry) {
        if (entry.type != Engine::LogType::Info) mComplaints.push_back(entry.message);
    });
    Engine::Environment environment{
        .clock = mClock, .packageRoot = BuildFolder(), .dataRoot = mData.Path(), .lockstep = true};
    environment.device.uniqueIdentifier = "test-device";
    Configure(environment);
    mRuntime = std::make_unique<Engine::Runtime>(std::move(environment));
    Populate();
}

void EngineTest::TearDown() {
    // The runtime goes first, so that whatever it logs while shutting down is still reported
    // below.
    mRuntime.reset();
    for (const std::string& complaint : mComplaints) ADD_FAILURE() << "Unexpected in the log: " << complaint;
}

void EngineTest::Restart() {
    mRuntime.reset();
    Start();
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        mClock->Advance(Engine::ManualClock::kFrame);
        mRuntime->Step();
    }
}

void EngineTest::Wait(double seconds) {
    // Counts sixty frames to a second and rounds to the nearest: 0.05 s is 3 frames, 0.008 s is
    // none.
    Step(static_cast<int>(std::lround(seconds * 60)));
}

void EngineTest::ExpectLogged(std::string_view text) {
    const size_t taken = std::erase_if(
        mComplaints, [&](const std::string& complaint) { return complaint.find(text) != std::string::npos; });
    EXPECT_GT(taken, 0U) << "Not in the log: " << text;
}

}  // namespace Testing
