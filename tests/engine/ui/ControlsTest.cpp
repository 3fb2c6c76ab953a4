/*
 * Works buttons, toggles and sliders with a simulated pointer and checks both their signals and
 * their looks. Pointer places are in screen units, with the canvas middle at (640, 360), so they
 * can be derived from the sizes in the markup. ShowButton and Shows serve the button tests, which
 * count clicks in mClicks. The toggle and slider tests gather the reported values in a list, so a
 * missing, repeated or misplaced signal fails them too.
 */
#include "engine/render/Sprite.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Image.h"
#include "tests/support/UiTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class ControlsTest : public Testing::UiTest {
protected:
    Button& ShowButton() {
        auto& button = Show(R"(
            <Image name="Ok" sprite="Common_Button/button_green" size="200 60">
              <Button pressedSprite="Common_Button/button_green_pressed" disabledSprite="Common_Button/button_disabled"
                      content="Label"/>
              <Image name="Label" size="40 20" pos="0 3"/>
            </Image>)")
                           .Require<Button>();
        button.Clicked().Connect(mOwner, [this] { ++mClicks; });
        return button;
    }

    // Compares addresses, so Find has to return the very object that the image shows.
    static bool Shows(const Button& button, std::string_view sprite) {
        return button.GetNode().Require<Image>().ShownSprite() == Sprite::Find(sprite).get();
    }

    int mClicks = 0;
};

TEST_F(ControlsTest, AButtonSinksWhileHeldAndClicksOnlyWhenReleasedOverIt) {
    const Button& button = ShowButton();
    const RectTransform& label = button.GetNode().At("Label").GetRect();
    Press({640, 360});
    EXPECT_TRUE(Shows(button, "Common_Button/button_green_pressed"));
    // The content sinks with the pressed face, from its 3 in the markup to 0, and comes back as
    // soon as the pointer leaves.
    EXPECT_EQ(label.AnchoredPosition().y, 0);
    Move({640, 500});
    EXPECT_TRUE(Shows(button, "Common_Button/button_green"));
    EXPECT_EQ(label.AnchoredPosition().y, 3);
    Release();
    // Pressed outside and released over the button: no click, because the press did not begin on
    // it.
    Drag({640, 500}, {0, -140});
    Release();
    EXPECT_EQ(mClicks, 0);

    Drag({640, 360}, {0, 140});
    // Left and re-entered while held. The button ends at 740, so 720 is on it again and the
    // release clicks.
    Move({720, 360});
    Release();
    EXPECT_EQ(mClicks, 1);

    Press({640, 360});
    // Hiding the button drops the press: the release does not click, and the button comes back
    // unpressed.
    button.GetNode().SetActive(false);
    Release();
    button.GetNode().SetActive(true);
    EXPECT_TRUE(Shows(button, "Common_Button/button_green"));
    EXPECT_EQ(label.AnchoredPosition().y, 3);
    EXPECT_EQ(mClicks, 1);
}

TEST_F(ControlsTest, ADisabledButtonIsGreyAndDeaf) {
    Button& button = ShowButton();
    // Added to the canvas, above the button, to show that a group disables what lies below it just
    // as the button's own switch does.
    auto& group = mCanvas->AddComponent<CanvasGroup>();
    const std::function<void(bool)> switches[] = {[&](bool on) { button.SetInteractable(on); },
                                                  [&](bool on) { group.SetInteractable(on); }};
    for (const auto& allow : switches) {
        allow(false);
        Tap(button.GetNode());
        EXPECT_EQ(mClicks, 0);
        EXPECT_EQ(Input::TapTarget({640, 360}), nullptr);
        EXPECT_TRUE(Shows(button, "Common_Button/button_disabled"));
        EXPECT_NE(button.GetNode().At<Image>("Label").StateTint(), Color::White());

        // Has to undo the switch fully, since the next one starts from the same button.
        allow(true);
        EXPECT_EQ(Input::TapTarget({640, 360}), &button.GetNode());
        EXPECT_TRUE(Shows(button, "Common_Button/button_green"));
        EXPECT_EQ(button.GetNode().At<Image>("Label").StateTint(), Color::White());
    }
}

TEST_F(ControlsTest, AButtonThatShrinksStillClicksAtItsEdge) {
    Node& icon = Show(R"(<Image name="Icon" size="100 100" scale="2"><Button pressedScale="0.5"/></Image>)");
    icon.Require<Button>().Clicked().Connect(mOwner, [this] { ++mClicks; });
    // At scale 2 the icon reaches to 740. Pressed, it shrinks to 2 * 0.5 = 1 and reaches only 690,
    // yet the release at 735 has to click.
    Press({735, 360});
    EXPECT_EQ(icon.GetTransform().LocalScale().x, 1);
    Release();
    EXPECT_EQ(icon.GetTransform().LocalScale().x, 2);
    EXPECT_EQ(mClicks, 1);
}

TEST_F(ControlsTest, AGroupKeepsOneToggleOn) {
    Node& group = Show(R"(
        <ToggleGroup name="Group">
          <Repeat name="A B" x="-50 50" on="true false">
            <HitArea name="${name}" size="60 60" pos="${x} 0">
              <Toggle group="Group" on="${on}" onNode="Mark" offNode="Blank"/>
              <Node name="Mark"/><Node name="Blank"/>
            </HitArea>
          </Repeat>
        </ToggleGroup>)");
    std::vector<std::string> heard;
    for (const std::string name : {"A", "B"})
        group.At<Toggle>(name).ValueChanged().Connect(mOwner, [&, name](bool on) { heard.push_back(name + "-+"[on]); });

    // A is already on, and the group keeps one toggle on, so this tap changes and reports nothing.
    Tap(group.At("A"));
    Tap(group.At("B"));
    EXPECT_TRUE(group.At("B/Mark").IsActiveSelf() && group.At("A/Blank").IsActiveSelf());
    EXPECT_FALSE(group.At("A/Mark").IsActiveSelf() || group.At("B/Blank").IsActiveSelf());
    // B goes off as well, and that must be silent too: the list below has no entry for it.
    group.At<Toggle>("A").SetOnWithoutNotify(true);
    EXPECT_FALSE(group.At<Toggle>("B").IsOn());
    // The toggle that goes off reports before the one that goes on.
    EXPECT_THAT(heard, ElementsAre("A-", "B+"));
}

TEST_F(ControlsTest, ASliderFollowsThePointerInWholeSteps) {
    Node& node = Show(R"(
        <HitArea name="Bid" size="240 40">
          <Slider min="1" max="13" value="4" wholeNumbers="true" fill="Fill" handle="Knob"/>
          <Image name="Fill" anchor="stretch"/>
          <Image name="Knob" size="38 38"/>
        </HitArea>)");
    std::vector<float> values;
    node.Require<Slider>().ValueChanged().Connect(mOwner, [&](float value) { values.push_back(value); });

    // Gripped off its middle, the knob does not jump.
    Drag(MiddleOf(node.At("Knob")) + Vec2(17, 0), {40, 0}, 20);
    // Far beyond the end, so the value stops at its maximum, 13.
    Move({2000, 0});
    Release();
    Tap({640, 360});
    // Rounds to 7, which it already is after the tap on the middle, so nothing more is reported.
    node.Require<Slider>().SetValue(7.2f);
    EXPECT_THAT(values, ElementsAre(5, 6, 13, 7));
    EXPECT_NEAR(MiddleOf(node.At("Knob")).x, 640, 0.01f);
    EXPECT_FLOAT_EQ(node.At("Fill").GetRect().Size().x, 120);
}

TEST_F(ControlsTest, ABarIgnoresThePointerAndNeverSquashesItsFill) {
    Node& node = Show(R"(
        <HitArea name="Bar" size="400 20">
          <Slider fill="Fill"/>
          <Image name="Fill" sprite="Common_9Sprite/bar_fill_green" anchor="stretch"/>
        </HitArea>)");
    auto& bar = node.Require<Slider>();
    Tap(node);
    EXPECT_EQ(bar.Value(), 0);
    // A slider without a handle takes no input, so the tap above left the value at 0.
    EXPECT_EQ(Input::TapTarget({640, 360}), nullptr);
    // At zero the fill vanishes altogether and does not stay at its least width.
    EXPECT_TRUE(node.At<Image>("Fill").Mesh().IsEmpty());
    // 0.01 of 400 would be 4, too narrow for the sprite, so the fill is held at 20. The 7 lies
    // beyond the range and gives the full 400.
    for (const auto& [value, width] : {std::pair(0.01f, 20.0f), {0.5f, 200}, {7, 400}}) {
        bar.SetValue(value);
        EXPECT_FLOAT_EQ(node.At("Fill").GetRect().Size().x, width);
    }
}

}  // namespace
}  // namespace Engine
