/*
 * Drives the small controls of the toolkit's gallery with taps, drags and single frames, and
 * checks what they show, which signals they fire and where they stand. The gallery is read anew by
 * the fixture, and At finds a control in it by path. Signals are connected with mOwner and write
 * to locals of the test, which are compared after the input. Offsets passed to Tap are added to
 * the middle of a node.
 */
#include "engine/render/Rendering.h"
#include "engine/render/Sprite.h"
#include "engine/text/InputField.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "framework/ui/controls/CustomEventHandler.h"
#include "framework/ui/controls/LinkImageText.h"
#include "framework/ui/controls/ShakeCamera.h"
#include "framework/ui/controls/UIOrientation.h"
#include "tests/framework/ui/ToolkitGallery.h"
#include "tests/support/DrawingTest.h"

namespace KF {

using namespace Engine;

namespace {

using SmallControlsTest = Testing::ToolkitGallery;

TEST_F(SmallControlsTest, ShapesPassAndCatchTheRightTaps) {
    bool passed = false;
    At<Button>("Below").Clicked().Connect(mOwner, [&] { passed = true; });
    // A tap has passed through when the button underneath reports a click. The flag is reset as it
    // is read, or one tap that passed would also count for the next that was caught.
    const auto passes = [&](std::string_view shape, Vec2 offset) {
        Tap(MiddleOf(At(shape)) + offset);
        return std::exchange(passed, false);
    };
    // Distance from the middle does not decide it: in Round the point let through is 38 away and
    // the caught one about 41.6.
    const struct {
        const char* shape;
        Vec2 through;
        Vec2 caught;
    } cases[] = {
        {"Frame", {35, 15}, {-5, 0}},   {"Round", {38, 0}, {34, 24}}, {"Notched", {0, 20}, {40, 30}},
        {"Notched", {55, 0}, {0, -20}}, {"Coin", {54, 54}, {50, 0}},
    };
    for (const auto& [shape, through, caught] : cases) {
        EXPECT_TRUE(passes(shape, through)) << shape;
        EXPECT_FALSE(passes(shape, caught)) << shape;
    }
    At("Frame/Hole").SetActive(false);
    EXPECT_FALSE(passes("Frame", {35, 15}));
}

TEST_F(SmallControlsTest, ALinkFiresItsNameOnEachOfItsLines) {
    auto& text = At<LinkImageText>("Rich");
    std::vector<std::string> fired;
    text.onHrefClick().Connect(mOwner, [&](const std::string& name) { fired.push_back(name); });
    EXPECT_EQ(text.ShownText(), "Wïn  by the rules of this game today");
    const std::vector<Rect> boxes = text.BoxesOfLink(0);
    ASSERT_EQ(boxes.size(), 2U);

    const Vec2 origin = MiddleOf(At("Rich"));
    // These points lie beside the link on its own two lines. One box drawn round both lines could
    // take them in, so the boxes have to be tested one by one.
    Tap(origin + boxes[0].Min() + Vec2(-10, 10));
    Tap(origin + boxes[1].Max() + Vec2(20, -10));
    EXPECT_TRUE(fired.empty());
    for (const Rect& box : boxes) Tap(origin + box.Center());
    EXPECT_THAT(fired, ::testing::ElementsAre("rules", "rules"));
}

TEST_F(SmallControlsTest, InlinePicturesStandInTheirRoomAndAreReused) {
    auto& text = At<LinkImageText>("Rich");
    const Node& coin = At("Rich").Child(0);
    EXPECT_EQ(coin.Require<Image>().GetSprite(), Sprite::Find("Common_Item/icon_jinbi"));
    // The picture starts where "Wïn " ends. Measuring with an x behind it and taking the x off
    // again keeps the trailing space in the width.
    EXPECT_NEAR(coin.GetRect().OffsetMin().x, -130 + text.Measure("Wïn x").x - text.Measure("x").x, 1);

    text.SetText("<quad name=Guide/arrow size=200% width=1 /><quad name=Nowhere/none size=10 width=1 />");
    // With width=1 the picture is as wide as it is high, 48, so the next one starts 48 further on.
    // That one has no sprite but still gets its child.
    EXPECT_EQ(coin.GetRect().Size(), Vec2(48));
    EXPECT_NEAR(At("Rich").Child(1).GetRect().OffsetMin().x, -130 + 48, 0.01);
    EXPECT_FALSE(At("Rich").Child(1).Require<Image>().GetSprite());

    LinkImageText::funLoadSprite() = [](const std::string& name) { return Sprite::Find("Guide/" + name); };
    text.SetText("<quad name=finger size=20 width=1 />");
    EXPECT_EQ(coin.Require<Image>().GetSprite(), Sprite::Find("Guide/finger"));
    // One picture is left, yet both children stay: the spare is switched off and kept for a later
    // text, which is also why the reference to coin still holds.
    EXPECT_EQ(At("Rich").ChildCount(), 2);
    EXPECT_FALSE(At("Rich").Child(1).Require<Image>().IsEnabled());
}

TEST_F(SmallControlsTest, ARaisedNodeIsDrawnAndHitOverItsLaterSibling) {
    const Vec2 middle = MiddleOf(At("Raised"));
    EXPECT_EQ(Rendering::ReadPixels({middle.x, middle.y, 1, 1}).At(0, 0), Testing::kGreen);

    auto& handler = At<CustomEventHandler>("Raised");
    std::string heard;
    for (const auto& [signal, word] : {std::pair(&handler.ActionPointerEnter, "enter "),
                                       {&handler.ActionPointerDown, "down "},
                                       {&handler.ActionDrag, "drag "},
                                       {&handler.ActionPointerUp, "up "},
                                       {&handler.ActionPointerClick, "click "},
                                       {&handler.ActionEndDrag, "end "},
                                       {&handler.ActionPointerExit, "exit"}}) {
        // The word is copied into the handler because the loop's own variable is gone by the time
        // the signal fires.
        signal->Connect(mOwner, [&heard, text = word](const PointerEvent&) { heard += text; });
    }
    // A single frame of dragging gives a single "drag". The button is let go over the same node,
    // so a click is heard despite the drag, and before the drag's end.
    Drag(middle, {20, 0}, 1);
    Release();
    Move({0, 0});
    EXPECT_EQ(heard, "enter down drag up click end exit");
}

TEST_F(SmallControlsTest, ASecondPressClosesOnlyAPhonesKeyboard) {
    // Android has to come first: it leaves the field without focus, whereas Linux keeps it, and
    // the next round's first tap would then be a second press.
    for (const DevicePlatform platform : {DevicePlatform::Android, DevicePlatform::Linux}) {
        Host().device.platform = platform;
        Tap(At("Field"));
        EXPECT_TRUE(InputField::Focused());
        Tap(At("Field"));
        EXPECT_EQ(InputField::Focused() != nullptr, platform == DevicePlatform::Linux);
    }
}

TEST_F(SmallControlsTest, AShakeFadesAndEndsWhereItBegan) {
    auto& shake = At<ShakeCamera>("Shaker");
    const auto shift = [&] { return At("Shaker").GetRect().AnchoredPosition().x - 260; };
    shake.Restart();
    // The samples fall on frames 3, 9, 15, 21 and 27, the peaks of a swing that takes 12 frames.
    // Its strength is 12 in the first swing, 6 in the second and 0 after that, when the component
    // switches itself off.
    for (const auto& [frames, expected] : {std::pair(3, 12), {6, -12}, {6, 6}, {6, -6}, {6, 0}}) {
        Step(frames);
        EXPECT_NEAR(shift(), expected, 0.01);
    }
    EXPECT_FALSE(shake.IsEnabled());

    shake.mBothDir = false;
    shake.Restart();
    // Frame 9 was the peak on the negative side before; with mBothDir off it is positive.
    Step(9);
    EXPECT_GT(shift(), 0);
    shake.SetEnabled(false);
    EXPECT_EQ(shift(), 0);
}

TEST_F(SmallControlsTest, LiveNodesFollowTheTemplateOfTheOrientationAndTheHand) {
    auto& turning = At<UIOrientation>("Turning");
    const Node& sign = At("Turning/Panel/Sign");
    const auto place = [&] { return glm::round(sign.GetRect().AnchoredPosition()); };
    int switches = 0;
    turning.SetCallback([&] { ++switches; });
    EXPECT_EQ(place(), Vec2(60, 0));

    turning.DoLeft();
    EXPECT_EQ(place(), Vec2(-60, 0));
    EXPECT_EQ(sign.GetRect().Size(), Vec2(64));

    turning.StartRoutine(turning.OnPortrait());
    // Starting the routine does not turn anything yet; the new orientation is in place after the
    // two frames below.
    EXPECT_EQ(turning.GetOrientation(), Orientation::LANDSCAPE);
    Step(2);
    turning.CheckLeftRight();
    EXPECT_EQ(place(), Vec2(0, 40));
    // The size on screen is the rect's size times the scale, so the product is compared and not
    // either part.
    EXPECT_EQ(sign.GetRect().Size() * sign.GetTransform().LocalScale().x, Vec2(60));
    EXPECT_EQ(switches, 1);
}

}  // namespace

}  // namespace KF
