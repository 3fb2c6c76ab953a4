/*
 * Checks which resolution is chosen for a device's memory and screen, and how it changes when the
 * game returns from the background. Each start describes a device and restarts the engine with it.
 */
#include "engine/render/Rendering.h"
#include "engine/scene/Node.h"
#include "framework/platform/DynamicSetResolution.h"
#include "tests/support/EngineTest.h"

namespace KF {
namespace {

using namespace Engine;

class DynamicSetResolutionTest : public Testing::EngineTest {
protected:
    void Configure(Environment& environment) override { environment.device = mDevice; }

    DynamicSetResolution& StartOn(int megabytes, glm::ivec2 screen) {
        mDevice = {.memoryMegabytes = megabytes, .screenWidth = screen.x, .screenHeight = screen.y};
        // The restart reads mDevice through Configure, so the device must be filled in before it.
        Restart();
        auto& component = Node::Create("Resolution").AddComponent<DynamicSetResolution>();
        component.DesignList = {Vec2(1080, 1920), Vec2(0), Vec2(541.9f, 960), Vec2(720, 1280), Vec2(600, 1600)};
        return component;
    }

    void ReturnFromBackground() {
        mRuntime->SetPaused(true);
        mRuntime->SetPaused(false);
    }

    DeviceInfo mDevice;
};

TEST_F(DynamicSetResolutionTest, TheLevelsDesignIsFittedToTheScreenWhenItIsNarrower) {
    struct Case {
        int megabytes;
        glm::ivec2 screen, expected;
    };
    // With 3073 MB the design is 600 x 1600; the screen is wider in shape, so the height stays and
    // the width becomes 1600 x 1080 / 1920 = 900, flipped to 901. With 2048 MB, 541.9 is cut to
    // 541, the height becomes 1082 and the width flips to 540.
    const Case cases[] = {
        {3000, {1080, 1920}, {721, 1280}}, {3072, {1080, 2400}, {721, 1600}},  {3073, {1080, 1920}, {901, 1600}},
        {2048, {1080, 2160}, {540, 1082}}, {1024, {1080, 1920}, {1080, 1920}}, {6000, {1080, 1920}, {1080, 1920}},
    };
    for (const Case& test : cases) {
        StartOn(test.megabytes, test.screen).SetDesignContentScale();
        EXPECT_EQ(Rendering::Resolution(), test.expected) << "case " << &test - cases;
    }
}

TEST_F(DynamicSetResolutionTest, EachReturnFromTheBackgroundFlipsTheWidthOnceItHasBeenApplied) {
    auto& component = StartOn(3000, {1080, 1920});
    // Nothing has been applied yet, so this return must leave the width alone.
    ReturnFromBackground();
    EXPECT_EQ(Rendering::Resolution().x, 1080);
    component.SetDesignContentScale();
    for (const int width : {720, 721}) {
        ReturnFromBackground();
        EXPECT_EQ(Rendering::Resolution().x, width);
    }
}

}  // namespace
}  // namespace KF
