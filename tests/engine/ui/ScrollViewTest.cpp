/*
 * Drives a scroll view by drag, fling, wheel and bar, and reads the result as Travel, the distance
 * its content has moved up. The content is 1000 high in a view of 200, so Travel rests between 0
 * at the top and 800 at the bottom. The normalized position runs the other way, from 1 at the top
 * to 0.
 */
#include "engine/scene/Revision.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Scrollbar.h"
#include "tests/support/UiTest.h"

namespace Engine {
namespace {

/// A view 200 high over a content 1000 high, with a button at its top and a scroll bar beside it.
class ScrollViewTest : public Testing::UiTest {
protected:
    void Populate() override {
        UiTest::Populate();
        mList = Show(R"(
            <HitArea name="List" size="200 200">
              <ScrollView content="Content" verticalBar="Bar"/>
              <RectClip name="Viewport" anchor="stretch">
                <Node name="Content" anchor="top" size="200 1000">
                  <Image name="Row" anchor="top" size="200 150"><Button/></Image>
                </Node>
              </RectClip>
              <HitArea name="Bar" size="20 200" pos="120 0">
                <Scrollbar handle="Thumb"/>
                <Image name="Thumb" anchor="stretch"/>
              </HitArea>
            </HitArea>)");
    }

    ScrollView& View() const { return mList->Require<ScrollView>(); }
    float Travel() const { return View().Content()->GetRect().AnchoredPosition().y; }

    // Steps ten frames itself, so a view that is still coasting moves on during the check.
    bool IsAtRest() {
        const uint64_t picture = Revision::sPicture;
        Step(10);
        return picture == Revision::sPicture;
    }

    Handle<Node> mList;
};

TEST_F(ScrollViewTest, ADragTakesThePressFromAButton) {
    auto& row = mList->At<Button>("Viewport/Content/Row");
    int clicks = 0;
    row.Clicked().Connect(mOwner, [&] { ++clicks; });
    // Six pixels are below the drag threshold, so the button keeps its press and clicks.
    Drag({640, 360}, {0, 6});
    Release();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Travel(), 0);

    Drag({640, 360}, {30, 40});
    EXPECT_FALSE(row.IsPressed());
    // Holding still lets the speed die away. Released at once, the content would coast past 40.
    Wait(0.5);
    Release();
    Wait(0.5);
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(Travel(), 40, 0.01f);
    EXPECT_EQ(View().Content()->GetRect().AnchoredPosition().x, 0);
}

TEST_F(ScrollViewTest, AFlingCoastsToRestAndAPressStopsIt) {
    Drag({640, 300}, {0, 60}, 10);
    Release();
    Wait(3);
    const float coasted = Travel();
    EXPECT_GT(coasted, 150);
    EXPECT_TRUE(IsAtRest());

    Drag({640, 300}, {0, 60}, 10);
    Release();
    Press({640, 300});
    EXPECT_TRUE(IsAtRest());
    // The second drag adds 60, which leaves under 20 for coasting before the press stops it.
    EXPECT_LT(Travel(), coasted + 80);
}

TEST_F(ScrollViewTest, TheEndsGiveALittleAndSpringBack) {
    Drag({640, 440}, {0, -400});
    // Past the end the content follows by less than half of the 400 pulled.
    EXPECT_THAT(Travel(), testing::AllOf(testing::Lt(-50), testing::Gt(-200)));
    Release();
    Wait(1);
    EXPECT_NEAR(Travel(), 0, 0.01f);

    Drag({640, 270}, {0, 400}, 4);
    Release();
    Wait(1.5);
    EXPECT_NEAR(Travel(), 800, 0.01f);
    EXPECT_TRUE(IsAtRest());

    // Content shorter than the view has no travel, so the old 800 must fall back to 0.
    View().Content()->GetRect().SetHeight(100);
    Wait(1);
    EXPECT_NEAR(Travel(), 0, 0.01f);
}

TEST_F(ScrollViewTest, TheWheelAndTheBarMoveItWithinItsEnds) {
    Vec2 announced;
    View().ValueChanged().Connect(mOwner, [&](Vec2 position) { announced = position; });
    Move({640, 360});
    Input::Current().Wheel({0, 3});
    Step(3);
    EXPECT_EQ(Travel(), 0);
    Input::Current().Wheel({0, -2});
    Wait(1);
    EXPECT_NEAR(Travel(), 160, 0.01f);
    // 1 - 160 / 800 = 0.8, and the thumb takes the visible fifth of the bar, 200 * 200 / 1000 =
    // 40.
    EXPECT_NEAR(announced.y, 0.8f, 1e-4f);
    EXPECT_NEAR(mList->At<Scrollbar>("Bar").Value(), 0.8f, 1e-4f);
    EXPECT_NEAR(mList->At("Bar/Thumb").GetRect().Size().y, 40, 0.01f);

    // The thumb has 200 - 40 = 160 to move for 800 of content, 5 for 1, so 16 down adds 80.
    // Gripped 15 off its middle, it must not jump to the pointer first.
    Drag(MiddleOf(mList->At("Bar/Thumb")) + Vec2(0, 15), {0, -16});
    Release();
    EXPECT_NEAR(Travel(), 240, 0.1f);
    // A tap this near the bar's lower end, 260, would centre the thumb beyond it, so the thumb
    // stops at the end.
    Tap({760, 265});
    EXPECT_NEAR(Travel(), 800, 0.1f);
    View().SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(Travel(), 400, 0.01f);
}

}  // namespace
}  // namespace Engine
