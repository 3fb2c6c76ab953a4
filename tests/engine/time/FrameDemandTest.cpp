/*
 * Checks how long the runtime may rest between frames and at which instant the next one starts.
 * The FrameDemandTest cases schedule timers, tweens, routines or input, step past the settling
 * frames and then read QuietSeconds: zero asks for a frame at once, a positive value is the real
 * time left until something is due. Left works out that expected value from the moment of
 * scheduling. The pacer test needs no runtime and feeds Next with made-up instants.
 */
#include "engine/animation/Tweens.h"
#include "engine/time/FrameDemand.h"
#include "engine/time/FramePacer.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "engine/time/Timer.h"
#include "engine/ui/input/Input.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using namespace Engine;

class FrameDemandTest : public EngineTest {
protected:
    /// Past the frames that follow any busy one, the last step's included.
    void Settle() { Step(FrameDemand::kSettlingFrames + 1); }
    /// Real seconds from now until that long after the start of the frame in which something was scheduled.
    static double Left(double scheduledAt, double seconds) { return scheduledAt + seconds - Time::UnscaledNow(); }
};

Routine WaitThenCount(float seconds, int* count) {
    co_await Seconds(seconds);
    ++*count;
}

TEST_F(FrameDemandTest, QuietLastsUntilTheEarliestTimerAndNoLongerThanTheCap) {
    Settle();
    EXPECT_DOUBLE_EQ(mRuntime->QuietSeconds(), FrameDemand::kLongestQuiet);

    // Read in the same frame as the registrations, because their time counts from the start of
    // that frame.
    double at = Time::UnscaledNow();
    Timer::Register(mOwner, 1, [] {});
    Timer::Register(mOwner, 0.24f, [] {});
    Settle();
    EXPECT_NEAR(mRuntime->QuietSeconds(), Left(at, 0.24), 1e-6);

    // Half as fast, the game's time comes due twice as late.
    mOwner.Reset();
    Time::SetScale(0.5f);
    Step();
    at = Time::UnscaledNow();
    Timer::Register(mOwner, 0.1f, [] {});
    Settle();
    // 0.1 s of game time at half speed takes 0.2 s of real time.
    EXPECT_NEAR(mRuntime->QuietSeconds(), Left(at, 0.2), 1e-6);
}

TEST_F(FrameDemandTest, WhatMovesOrPollsNeedsEveryFrame) {
    int calls = 0;
    // The first two are not due for 5 seconds, yet they call back in each frame. The third polls a
    // condition that never holds, and the last keeps a pointer pressed.
    const std::vector<std::function<void()>> busy{
        [&] { Timer::Register(mOwner, 5, [] {}, {.onUpdate = [&](float) { ++calls; }}); },
        [&] { Tweens::Value(mOwner, 0, 1, 5, [&](double) { ++calls; }); },
        [&] { StartRoutine(mOwner, [](int*) -> Routine { co_await Until([] { return false; }); }(&calls)); },
        [&] {
            Input::Current().Press({10, 10});
        },
    };
    for (size_t i = 0; i < busy.size(); ++i) {
        busy[i]();
        Settle();
        EXPECT_EQ(mRuntime->QuietSeconds(), 0) << "case " << i;
        mOwner.Reset();
        // Only the last case presses the pointer, and resetting the owner does not lift it.
        Input::Current().Release();
        Settle();
        EXPECT_GT(mRuntime->QuietSeconds(), 0) << "case " << i;
    }
}

TEST_F(FrameDemandTest, WhatMovesUnseenWaitsItsRestWhileWhatIsDueKeepsItsMoment) {
    Tweens::Value(mOwner, 0, 1, 5, [](double) {});
    Settle();
    EXPECT_EQ(mRuntime->QuietSeconds(), 0);
    // Unseen, the tween no longer asks for each frame but waits out the given rest, which the
    // longest quiet limits.
    EXPECT_NEAR(FrameDemand::QuietSecondsUnseen(0.2), Left(Time::UnscaledNow(), 0.2), 1e-6);
    EXPECT_NEAR(FrameDemand::QuietSecondsUnseen(5), Left(Time::UnscaledNow(), FrameDemand::kLongestQuiet), 1e-6);

    const double at = Time::UnscaledNow();
    Timer::Register(mOwner, 0.1f, [] {});
    Step();
    // A timer is no mere movement: due after 0.1 s, it cuts the rest of 0.2 s short.
    EXPECT_NEAR(FrameDemand::QuietSecondsUnseen(0.2), Left(at, 0.1), 1e-6);
}

TEST_F(FrameDemandTest, WaitsOfTweensAndRoutinesAreDueOnTime) {
    int count = 0;
    const double at = Time::UnscaledNow();
    Tweens::Delay(mOwner, 0.3f, [&] { ++count; });
    StartRoutine(mOwner, WaitThenCount(0.2f, &count));
    Settle();
    const double quiet = mRuntime->QuietSeconds();
    EXPECT_NEAR(quiet, Left(at, 0.2), 1e-6);

    // Moves the clock by exactly the quiet time, so a single frame must find the routine due. The
    // tween's delay of 0.3 s is still running, and the count is therefore 1.
    mClock->Advance(std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(quiet)));
    mRuntime->Step();
    EXPECT_EQ(count, 1);
    // What a completion does, others may poll in the frames after.
    EXPECT_EQ(mRuntime->QuietSeconds(), 0);
}

TEST(FramePacerTest, QuietFramesAreLeftOutOnTheBeatAndAnEventStartsOneAtOnce) {
    using std::chrono::milliseconds;
    FramePacer pacer;
    const FramePacer::TimePoint start{std::chrono::seconds(10)};
    const milliseconds period(10);
    EXPECT_EQ(pacer.Next(start, period, {}), start);
    // Asked 3 ms into the period, it gives the next beat, not a full period from now.
    EXPECT_EQ(pacer.Next(start + milliseconds(3), period, {}), start + period);
    // Due 42 ms from now: the beat at or after it.
    EXPECT_EQ(pacer.Next(start + milliseconds(13), period, milliseconds(42)), start + milliseconds(60));
    pacer.StartNow(start + milliseconds(25));
    // The event starts a new beat at 25, so the next frame falls on 35 and no longer on 30.
    EXPECT_EQ(pacer.Next(start + milliseconds(26), period, {}), start + milliseconds(35));
    // A late frame is not made up for.
    EXPECT_EQ(pacer.Next(start + milliseconds(80), period, milliseconds(5)), start + milliseconds(90));
}

}  // namespace
}  // namespace Testing
