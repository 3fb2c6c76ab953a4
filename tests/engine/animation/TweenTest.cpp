/*
 * Steps tweens and sequences on a single node by frames and compares positions, angles and
 * callback counts with values worked out by hand. Most slides are linear, so a position tells
 * directly how much time a tween has used. Callbacks add to one counter, which shows both missing
 * and surplus calls. The live count shows whether finished, killed or orphaned tweens are really
 * gone. Easing functions and curves are checked on their own, without the engine fixture.
 */
#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Tweens.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

class TweenTest : public Testing::EngineTest {
protected:
    void Populate() override { mNode = Node::Create("Mover"); }

    float X() const { return mNode->GetTransform().LocalPosition().x; }
    float Angle() const { return mNode->GetTransform().LocalEulerAngles().z; }
    // Sets the ease explicitly, because the default is not linear: the delay test below is three
    // quarters of the way at half time.
    Tween SlideTo(float x, float seconds) { return Tweens::MoveLocalX(*mNode, x, seconds).SetEase(Ease::Linear); }
    std::function<void()> Count() {
        return [this] { ++mCalls; };
    }

    Handle<Node> mNode;
    int mCalls = 0;
};

TEST(EaseTest, ShapesAtAQuarter) {
    // A quarter tells the shapes apart where a half would not: InOutSine and InOutQuad give 0.5
    // there, just as Linear does. OutQuad, for example, is 1 - 0.75 * 0.75 = 0.4375.
    const std::pair<Ease, double> cases[] = {
        {Ease::Linear, 0.25},     {Ease::InOutSine, 0.1464}, {Ease::OutQuad, 0.4375},
        {Ease::OutCubic, 0.5781}, {Ease::InQuart, 0.0039},   {Ease::InQuint, 0.001},
        {Ease::InOutQuad, 0.125}, {Ease::OutBack, 0.8174},   {Ease::OutBounce, 0.4727}};
    for (const auto& [ease, value] : cases) EXPECT_NEAR(Eased(ease, 0.25), value, 1e-4) << static_cast<int>(ease);
}

TEST(AnimationCurveTest, FollowsItsTangentsAndHoldsItsEnds) {
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 2, 10);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 2.5f);
    EXPECT_EQ(curve.Evaluate(-1), 0);
    EXPECT_EQ(curve.Evaluate(3), 10);
    // The moved key now comes before the other and has flat tangents, while the key at 0 keeps its
    // slope of 5. Halfway between them the cubic gives 10 * 0.5 - 0.125 * 2 * 5 = 3.75.
    curve.MoveKey(1, {.time = -2, .value = 10});
    EXPECT_FLOAT_EQ(curve.Evaluate(-1), 3.75f);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndLandsExactly) {
    Tweens::MoveLocalX(*mNode, 0.3f, 0.5f).SetDelay(0.25f).OnComplete(Count());
    Wait(0.2);
    // Moved during the delay, so the slide must start from 100.3. At half its time it has done
    // 0.75 of the 100 units, which leaves 25.3.
    mNode->GetTransform().SetLocalPosition({100.3f, 7, 0});
    Wait(0.3);
    EXPECT_NEAR(X(), 25.3f, 1e-3f);
    // A quarter of a second is left, 15 frames of a sixtieth. The callback must not come in the
    // 14th, and the last one lands on 0.3 itself.
    Step(14);
    EXPECT_EQ(mCalls, 0);
    Step();
    EXPECT_EQ(mNode->GetTransform().LocalPosition(), Vec3(0.3f, 7, 0));
    EXPECT_EQ(mCalls, 1);
    EXPECT_EQ(Tweens::LiveCount(), 0U);
}

TEST_F(TweenTest, ChainedDelaysDoNotDrift) {
    // The lambda refers to the variable that holds it, so that variable has to outlive the delays
    // it starts.
    std::function<void()> again = [&] {
        ++mCalls;
        Tweens::Delay(mOwner, 0.025f, again);
    };
    Tweens::Delay(mOwner, 0.025f, again);
    Wait(1);
    // Each delay is one and a half frames. Were the rest of a frame lost, each would take two and
    // only 30 calls would fit into the second.
    EXPECT_EQ(mCalls, 40);
}

TEST_F(TweenTest, RealTimeIgnoresTheScaleAndSpeedSetsTheLength) {
    Time::SetScale(0.5f);
    Tweens::Delay(mOwner, 1, Count()).SetRealTime();
    // With a speed the 400 means units per second. 61 frames at half scale are 0.5083 s, hence
    // 203.3, snapped to 203, while the real-time delay of 1 s is over.
    SlideTo(1001, 400).SetSpeedBased().SetSnapping();
    Step(61);
    EXPECT_EQ(mCalls, 1);
    EXPECT_EQ(X(), 203);
}

TEST_F(TweenTest, TurnsTheShortWayUnlessAskedForTheFull) {
    Tweens::RotateLocal(*mNode, {0, 0, 340}, 1).SetEase(Ease::Linear);
    Wait(0.5);
    // From 0 to 340 the short way is 20 degrees backwards, half of which is 350.
    EXPECT_NEAR(Angle(), 350, 0.01f);
    Wait(0.5);
    Tweens::RotateLocal(*mNode, {0, 0, 1140}, 1, Turn::Full).SetEase(Ease::Linear);
    Wait(0.25);
    // The full turn runs from 340 to 1140, 800 degrees. A quarter of it is 200, and 540 is the
    // same angle as 180.
    EXPECT_NEAR(Angle(), 180, 0.01f);
}

TEST_F(TweenTest, APathIsWalkedAtAnEvenPaceThroughItsPoints) {
    Tweens::MoveAlong(*mNode, {{0, 0, 0}, {1, 0, 0}, {10, 0, 0}}, 1).SetEase(Ease::Linear);
    Wait(0.5);
    // Pace follows length, not the number of points: with equal time for each stretch the node
    // would be at 1 here.
    EXPECT_NEAR(X(), 5, 0.25f);
    Wait(0.5);
    Tweens::MoveAlong(*mNode, {{10, 0, 0}, {5, 3, 0}, {0, 0, 0}}, 1).SetEase(Ease::Linear);
    Wait(0.5);
    EXPECT_NEAR(mNode->GetTransform().Position().y, 3, 0.01f);
}

TEST_F(TweenTest, ASequenceHandsTimeOnAndMissesNoCallInALongFrame) {
    const Sequence deal = Tweens::NewSequence(mOwner);
    for (int card = 1; card <= 10; ++card) {
        deal.Append(SlideTo(static_cast<float>(card), 0.04f)).Join(Tweens::Delay(mOwner, 0.04f, Count()));
    }
    // Tweens put into a sequence no longer count on their own.
    EXPECT_EQ(Tweens::LiveCount(), 1U);
    // A single frame of 300 ms covers seven steps of 40 ms and half of the eighth. Each slide has
    // to start where the one before ended for the position to be 7.5.
    mClock->Advance(std::chrono::milliseconds(300));
    mRuntime->Step();
    EXPECT_EQ(mCalls, 7);
    EXPECT_NEAR(X(), 7.5f, 1e-3f);
}

TEST_F(TweenTest, LoopsAndRestartsGoBackToTheFirstStart) {
    const Tween shake = Tweens::NewSequence(mOwner)
                            .Append(SlideTo(10, 0.5f))
                            .Append(SlideTo(20, 0.25f))
                            .AppendInterval(0.25f)
                            .AppendCallback(Count())
                            .SetLoops(2)
                            .SetKept();
    // One round lasts 1 s. A quarter of a second into the second, the first slide is halfway from
    // 0 to 10 again, not from the 20 where the round ended.
    Wait(1.25);
    EXPECT_NEAR(X(), 5, 1e-3f);
    Wait(2);
    EXPECT_EQ(mCalls, 2);
    EXPECT_FALSE(shake.IsPlaying());

    shake.Restart();
    Wait(0.1);
    shake.Pause();
    Wait(1);
    shake.Play();
    // Only the two tenths outside the pause count: 0.2 of 0.5 s, so 4 of 10.
    Wait(0.1);
    EXPECT_NEAR(X(), 4, 1e-3f);
}

TEST_F(TweenTest, KillingStopsShortAndCompletingJumpsToTheEnd) {
    SlideTo(10, 1).OnComplete(Count());
    Tweens::NewSequence(mOwner).Append(SlideTo(10, 1));
    Wait(0.5);
    const float stoppedAt = X();
    // Killing by node also reaches the slide inside the sequence, although the sequence belongs to
    // another owner.
    Tweens::Kill(mNode);
    Wait(1);
    EXPECT_EQ(X(), stoppedAt);
    EXPECT_EQ(mCalls, 0);

    SlideTo(20, 1).SetDelay(3).OnComplete(Count());
    // Completing skips the delay still pending as well, and calls back once.
    Tweens::Complete(mNode);
    EXPECT_EQ(X(), 20);
    EXPECT_EQ(mCalls, 1);

    SlideTo(0, 1).SetOwner(mOwner).SetLoops(Tween::kForever);
    mOwner.Reset();
    EXPECT_EQ(Tweens::LiveCount(), 0U);
}

TEST_F(TweenTest, CallbacksMayThrowKillTheirSequenceOrDestroyTheirNode) {
    const Sequence sequence = Tweens::NewSequence(mOwner);
    sequence.AppendCallback([] { throw std::runtime_error("from a callback"); })
        .AppendCallback([&] { sequence.Kill(); })
        .AppendCallback(Count())
        .OnComplete(Count());
    Tweens::Value(mOwner, 0, 1, 1, [](double) { throw std::runtime_error("from a setter"); });
    // The node is destroyed in the middle of its tween's update, so neither this tween's
    // completion nor the later slide on the same node may count.
    SlideTo(1, 0).OnUpdate([&] { mNode->Destroy(); }).OnComplete(Count());
    SlideTo(2, 1).OnUpdate(Count());
    Step(2);
    EXPECT_EQ(mCalls, 0);
    EXPECT_EQ(Tweens::LiveCount(), 0U);
    ExpectLogged("from a callback");
    ExpectLogged("from a setter");
}

}  // namespace
}  // namespace Engine
