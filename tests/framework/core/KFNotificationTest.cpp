/*
 * Checks the notification bus: Push queues an event until the next Step, and PushNow delivers it
 * before returning. BusListener writes what it hears into a string shared by the three listeners,
 * so one comparison shows who got which event and in what order.
 */
#include "app/event/EventComponent.h"
#include "framework/core/KFNotification.h"
#include "tests/support/FrameworkTest.h"
#include "tools/bench/Allocations.h"

namespace KF {
namespace {

constexpr int kTestChannel = 7;

struct BusListener : Engine::Object {
    BusListener(std::string name, std::string& heard) : name(std::move(name)), heard(heard) {}

    void Join() { KFNotification::AddNotification(kTestChannel, this, &BusListener::OnEvent); }
    void Leave() { KFNotification::RemoveNotification(kTestChannel, this, &BusListener::OnEvent); }
    void OnEvent(const KFEventArgs& event) {
        heard += name + event.EventType + " ";
        // Emptied before it is called, since the action may push to this same listener and would
        // otherwise run again inside itself.
        if (onFirst) std::exchange(onFirst, {})();
    }
    void OnNumber(const KFEventArgs& event) { sum += event.Payload<int>(); }

    std::string name;
    std::string& heard;
    std::function<void()> onFirst;
    int sum = 0;
};

class KFNotificationTest : public Testing::FrameworkTest {
protected:
    std::string mHeard;
    BusListener mA{"a", mHeard};
    BusListener mB{"b", mHeard};
    BusListener mC{"c", mHeard};
};

TEST_F(KFNotificationTest, KeepsItsOrderWhenHandlersPushUnsubscribeAndThrow) {
    for (BusListener* listener : {&mA, &mB, &mC}) listener->Join();
    mA.onFirst = [&] {
        KFNotification::Push(nullptr, kTestChannel, "3");
        mB.Leave();
        KFNotification::PushNow(nullptr, kTestChannel, "!");
        throw std::runtime_error("handler failed");
    };
    KFNotification::Push(nullptr, kTestChannel, "1");
    KFNotification::Push(nullptr, kTestChannel, "2");
    EXPECT_EQ(mHeard, "");
    Step();
    // During event 1, a's handler queues 3, removes b and sends ! at once, so a! and c! come
    // before c1. Its exception does not keep c from event 1, and 3 is still delivered in this
    // Step, behind 2.
    EXPECT_EQ(mHeard, "a1 a! c! c1 a2 c2 a3 c3 ");
    ExpectLogged("handler failed");
}

TEST_F(KFNotificationTest, AHandlerSubscribedDuringADispatchDoesNotGetThatEvent) {
    mA.Join();
    mA.onFirst = [&] {
        mA.Leave();
        mB.Join();
        mA.Join();
    };
    KFNotification::Push(nullptr, kTestChannel, "1");
    KFNotification::Push(nullptr, kTestChannel, "2");
    Step();
    // Neither b nor the rejoined a gets event 1. Leaving and joining again puts a behind b for
    // event 2.
    EXPECT_EQ(mHeard, "a1 b2 a2 ");
}

TEST_F(KFNotificationTest, AHandlerIsItsObjectAndFunctionAndEndsWithTheObject) {
    const size_t before = GameEntryBase::Event->SubscriptionCount();
    mA.Join();
    mA.Join();
    mB.Leave();
    KFNotification::AddNotification(kTestChannel, &mA, &BusListener::OnNumber);
    // The temporary is destroyed at the end of this line and takes its subscription along. Joining
    // twice counts once, so just a's two functions remain.
    BusListener("gone", mHeard).Join();
    EXPECT_EQ(GameEntryBase::Event->SubscriptionCount(), before + 2);

    KFNotification::PushNow(nullptr, kTestChannel, "1", 5);
    mA.Leave();
    KFNotification::PushNow(nullptr, kTestChannel, "2", 5);
    EXPECT_EQ(mHeard, "a1 ");
    // Leave removed OnEvent alone; OnNumber heard both events, 2 * 5.
    EXPECT_EQ(mA.sum, 10);
}

TEST_F(KFNotificationTest, ASteadyStreamOfSmallEventsAllocatesNothing) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "The sanitizer's allocations are not counted.";
#endif
    KFNotification::AddNotification(kTestChannel, &mA, &BusListener::OnNumber);
    const auto stream = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            for (int i = 0; i < 4; ++i)
                KFNotification::Push(mOwner, kTestChannel, "A key too long to be stored inline", 1);
            Step();
        }
    };
    const auto cold = Bench::AllocationCount();
    // Three frames let the queue and its buffers grow to their working size before the count is
    // taken.
    stream(3);
    const auto warm = Bench::AllocationCount();
    stream(100);
    EXPECT_EQ(Bench::AllocationCount(), warm);
    // Shows that the counter does count, without which the equality above would mean nothing.
    EXPECT_GT(warm, cold);
    // 103 frames of 4 events, each worth 1.
    EXPECT_EQ(mA.sum, 412);
}

}  // namespace
}  // namespace KF
