/*
 * Checks that a KFInstance service is made on first use, starts once and ends with the run.
 */
#include "framework/core/KFInstance.h"
#include "tests/support/FrameworkTest.h"

namespace KF {
namespace {

struct CountingService : KFInstance<CountingService> {
    // Calls Instance while the start is still under way, so the object must be reachable by then,
    // or this would start it again without end.
    void InitData() override { ++Instance().starts; }
    int starts = 0;
};

struct BrokenService : KFInstance<BrokenService> {
    void InitData() override { throw std::runtime_error("no tables"); }
};

using KFInstanceTest = Testing::FrameworkTest;

TEST_F(KFInstanceTest, StartsOnceOnFirstUseAndEndsWithTheRun) {
    EXPECT_FALSE(CountingService::HasStarted());
    const Engine::Handle<CountingService> first = CountingService::Instance();
    EXPECT_EQ(CountingService::Instance().starts, 1);
    EXPECT_TRUE(CountingService::HasStarted());
    Restart();
    EXPECT_FALSE(first);
    EXPECT_FALSE(CountingService::HasStarted());
}

TEST_F(KFInstanceTest, AFailedStartNeverHandsOutTheHalfMadeService) {
    EXPECT_THROW(BrokenService::Instance(), std::runtime_error);
    // The failure is not remembered as a start: the second call tries again and throws again.
    EXPECT_THROW(BrokenService::Instance(), std::runtime_error);
    EXPECT_FALSE(BrokenService::HasStarted());
}

}  // namespace
}  // namespace KF
