/*
 * Builds small node trees from markup, lays them out and compares their rectangles on the screen,
 * where y grows upward. After a change, a test lets the layout run either through Step or, with no
 * frame between, through LayoutSolver::SolveDirty.
 */
#include "engine/scene/Revision.h"
#include "engine/ui/canvas/ScreenSpace.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/LayoutItem.h"
#include "engine/ui/layout/LayoutSolver.h"
#include "engine/ui/layout/LinearLayout.h"
#include "tests/support/UiTest.h"

namespace Engine {
namespace {

class LayoutGroupTest : public Testing::UiTest {
protected:
    /// "x y width height" on the screen, in whole pixels.
    static std::string Place(const Node& node) {
        const Rect rect = ScreenSpace::RectOf(node);
        return fmt::format("{} {} {} {}", std::lround(rect.x), std::lround(rect.y), std::lround(rect.width),
                           std::lround(rect.height));
    }
};

TEST_F(LayoutGroupTest, ARowFollowsItsChildrenUntilItIsDisabled) {
    Node& hand = Show(R"(
        <HorizontalLayout name="Hand" size="1000 200" spacing="-20" align="Bottom">
          <Repeat name="A B C"><Node name="${name}" size="100 150"/></Repeat>
        </HorizontalLayout>)");
    // The row is 3 * 100 - 2 * 20 = 260 wide and centred on x 640, so A starts at 510 and C two
    // strides of 80 further on, at 670.
    EXPECT_EQ(Place(hand.At("A")), "510 260 100 150");
    EXPECT_EQ(Place(hand.At("C")), "670 260 100 150");

    // An inactive child gives up its width and one spacing: 180 remain, starting at 550, and C
    // lands on 550 + 80 = 630.
    hand.At("B").SetActive(false);
    LayoutSolver::SolveDirty();
    EXPECT_EQ(Place(hand.At("C")), "630 260 100 150");
    hand.At("A").GetRect().SetWidth(200);
    Step();
    EXPECT_EQ(Place(hand.At("C")), "680 260 100 150");

    // Nothing is dirty, so nothing puts a moved child back.
    hand.At("C").GetRect().SetAnchoredPosition({50, -75});
    Step();
    EXPECT_EQ(Place(hand.At("C")), "140 310 100 150");

    hand.Require<HorizontalLayout>().SetEnabled(false);
    hand.At("A").Destroy();
    Step();
    EXPECT_EQ(Place(hand.At("C")), "140 310 100 150");
}

TEST_F(LayoutGroupTest, NestedGroupsSettleInOnePass) {
    Node& page = Show(R"(
        <VerticalLayout name="Page" anchor="top-left" size="340 0" padding="10 20 10 5" spacing="4" childWidth="Fill"
                        childHeight="Preferred">
          <SizeFitter height="true"/>
          <HorizontalLayout name="Row">
            <Node name="Icon" size="40 30"/>
            <LayoutItem name="Gap" flexible="1"/>
            <Node name="Price" size="60 20"/>
            <LayoutItem name="Badge" ignore="true" size="500 500"/>
          </HorizontalLayout>
          <GridLayout name="Grid" cellSize="100 50" spacing="10">
            <Repeat i="1..4"><Node name="${i}"/></Repeat>
          </GridLayout>
        </VerticalLayout>)");
    // Padding reads left, top, right, bottom. The height is 20 + 30 for the row + 4 + 110 for two
    // grid rows + 5 = 169, hung from the screen's top at 720. Badge is ignored, or its 500 would
    // show here.
    EXPECT_EQ(Place(page), "0 551 340 169");
    EXPECT_EQ(Place(page.At("Row/Price")), "270 675 60 20");
    EXPECT_EQ(Place(page.At("Grid/3")), "230 616 100 50");
    EXPECT_EQ(Place(page.At("Grid/4")), "10 556 100 50");

    // The inner width of 430 now holds four columns, 4 * 100 + 3 * 10, so the grid drops to one
    // row of 50 and the page shrinks by 60.
    page.GetRect().SetWidth(450);
    LayoutSolver::SolveDirty();
    EXPECT_EQ(Place(page), "0 611 450 109");
    EXPECT_EQ(Place(page.At("Row/Price")), "380 675 60 20");
    page.At("Grid").AddComponent<LayoutItem>().SetHeight(10);
    Step();
    EXPECT_EQ(Place(page), "0 651 450 69");

    const uint64_t picture = Revision::sPicture;
    Step(3);
    EXPECT_EQ(Revision::sPicture, picture);
}

class WideScreenLayoutTest : public LayoutGroupTest {
    void Configure(Environment& environment) override {
        environment.device.screenWidth = 2340;
        environment.device.screenHeight = 1080;
    }
};

TEST_F(WideScreenLayoutTest, TheCanvasIs720HighAndAsWideAsTheScreen) {
    const Node& corner = Show(R"(<HitArea name="Corner" anchor="top-right" size="100 100"/>)");
    EXPECT_EQ(mCanvas->GetRect().Size(), Vec2(1560, 720));
    // A canvas unit is 1080 / 720 = 1.5 pixels here, so 100 units become 150 and the corner starts
    // at 2340 - 150 = 2190.
    EXPECT_EQ(Place(corner), "2190 930 150 150");
    EXPECT_NEAR(corner.GetTransform().Position().y, 3.6f, 1e-4f);
    EXPECT_EQ(Input::HitTest({2200, 940}).node.Get(), &corner);
}

}  // namespace
}  // namespace Engine
