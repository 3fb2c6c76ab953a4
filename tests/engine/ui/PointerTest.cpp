/*
 * Sends simulated presses, moves and keys through Input and checks which node they reach and what
 * its handlers hear. A hit test answers with the topmost willing node at a screen point, which
 * NameAt turns into a name. Listen records a relay's events as short words in mHeard, so that one
 * comparison covers both their number and their order.
 */
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/DrawOrder.h"
#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/canvas/ScreenSpace.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/input/PointerRelay.h"
#include "tests/support/UiTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class PointerTest : public Testing::UiTest {
protected:
    static std::string NameAt(Vec2 point) {
        const PointerHit hit = Input::HitTest(point);
        return hit.node ? hit.node->Name() : "";
    }

    void Listen(PointerRelay& relay) {
        const std::pair<PointerRelay::Event&, const char*> events[] = {
            {relay.Entered(), "enter"}, {relay.Exited(), "exit"},   {relay.Pressed(), "down"},
            {relay.Released(), "up"},   {relay.Clicked(), "click"}, {relay.DragBegan(), "begin"},
            {relay.Dragged(), "drag"},  {relay.DragEnded(), "end"}};
        for (const auto& event : events)
            event.first.Connect(mOwner,
                                [this, name = event.second](const PointerEvent&) { mHeard.emplace_back(name); });
    }

    std::vector<std::string> mHeard;
};

TEST_F(PointerTest, HitsFollowTheDrawOrder) {
    Node& page = Show(R"(
        <Node name="Page">
          <HitArea name="Raised" size="100 100"><Canvas overrideSorting="true" sortingOrder="5"/><HitTester/></HitArea>
          <HitArea name="First" size="300 100"/>
          <HitArea name="Second" size="200 100"/>
          <HitArea name="Ghost" size="400 100" hitTarget="false"/>
          <HitArea name="Deaf" size="400 100"><Canvas overrideSorting="true" sortingOrder="9"/></HitArea>
        </Node>)");
    // Ghost and Deaf span x 440 to 840 and still let hits through: Ghost is no hit target, and
    // Deaf sits on its own canvas without a HitTester. Raised has one, and its order of 5 lifts it
    // above its later siblings.
    EXPECT_EQ(NameAt({640, 360}), "Raised");
    EXPECT_EQ(NameAt({720, 360}), "Second");
    EXPECT_EQ(NameAt({770, 360}), "First");
    EXPECT_EQ(NameAt({820, 360}), "");

    std::vector<std::string> names;
    for (const Node* node : NodesInDrawOrder({&page})) names.push_back(node->Name());
    EXPECT_THAT(names, ElementsAre("Page(Clone)", "First", "Second", "Ghost", "Raised", "Deaf"));

    // An order of -1 sinks Raised below the nodes of the page's own canvas, among which the later
    // sibling wins.
    page.At<Canvas>("Raised").SetSortingOrder(-1);
    EXPECT_EQ(NameAt({640, 360}), "Second");
    page.At("First").SetAsLastSibling();
    EXPECT_EQ(NameAt({640, 360}), "First");
    page.AddComponent<CanvasGroup>().SetBlocksHits(false);
    EXPECT_EQ(NameAt({640, 360}), "");
}

TEST_F(PointerTest, HitsFollowTheShape) {
    Node& page = Show(R"(
        <Node name="Page">
          <HitArea name="Turned" size="200 20" rotation="45" pos="-400 0"/>
          <HitArea name="Flat" size="2000 2000" scale="0"/>
          <RectClip name="Window" size="100 100"><HitArea name="Clipped" size="300 50"/></RectClip>
          <Image name="Disc" sprite="Common_9Sprite/white_circle" size="100 100" pos="400 0" alphaHitThreshold="0.5"/>
          <Image name="Shadowed" sprite="Common_9Sprite/panel" size="200 200" pos="0 -240"/>
        </Node>)");
    // Turned is centred on (240, 360): (300, 420) lies about 85 along its axis, within the half
    // length of 100, while (320, 360) is some 57 off the axis, beyond the half height of 10.
    // Window cuts Clipped down to x 590 to 690. On Disc, (1085, 405) is inside the square but 64
    // from the centre, outside the circle. Flat has zero scale, or it would cover Turned.
    const std::pair<Vec2, const char*> cases[] = {
        {{300, 420}, "Turned"}, {{320, 360}, ""},  {{685, 360}, "Clipped"}, {{695, 360}, ""},
        {{1085, 360}, "Disc"},  {{1085, 405}, ""}, {{640, 22}, "Shadowed"}, {{640, 18}, ""}};
    for (const auto& [point, name] : cases) EXPECT_EQ(NameAt(point), name) << point.x << ", " << point.y;
    EXPECT_NEAR(ScreenSpace::RectOf(page.At("Turned")).width, 155.56f, 0.01f);
}

TEST_F(PointerTest, EventsComeInOrderAndADragNeedsARealMove) {
    Node& card = Show(R"(<PointerRelay name="Card"><HitArea name="Face" size="200 200"/></PointerRelay>)");
    Listen(card.Require<PointerRelay>());
    Press({640, 360});
    // Five pixels are too few to begin a drag, the twenty reached next are enough. The press stays
    // with the card, so a click still comes, between up and end.
    Move({645, 360});
    Move({660, 360});
    Release();
    Move({0, 0});
    EXPECT_THAT(mHeard, ElementsAre("enter", "down", "begin", "drag", "up", "click", "end", "exit"));

    mHeard.clear();
    Press({640, 360});
    // A cancelled press still gets its up, so a handler can undo what it did on down, but no click
    // follows.
    Input::Current().CancelPresses();
    Release();
    EXPECT_THAT(mHeard, ElementsAre("enter", "down", "up", "exit"));
}

TEST_F(PointerTest, ASecondFingerIsIgnoredWithoutMultiTouch) {
    Node& pad = Show(R"(<HitArea name="Pad" size="200 200"><Button/></HitArea>)");
    int clicks = 0;
    pad.Require<Button>().Clicked().Connect(mOwner, [&] { ++clicks; });
    Input& input = Input::Current();
    // The count is not reset between the rounds, so false has to come first. Finger 1 rests on
    // empty ground just to make finger 2 the second one.
    for (const bool multiTouch : {false, true}) {
        input.SetMultiTouch(multiTouch);
        input.Press({10, 10}, 1);
        input.Press({640, 360}, 2);
        input.Release(2);
        input.Release(1);
        Step();
        EXPECT_EQ(clicks, multiTouch ? 1 : 0);
    }
}

TEST_F(PointerTest, AHandlerMayDestroyItsNodeAndThrow) {
    for (const auto event : {&PointerRelay::Entered, &PointerRelay::Pressed, &PointerRelay::DragBegan,
                             &PointerRelay::Released, &PointerRelay::Clicked}) {
        const Handle<Node> pad = Show(R"(<HitArea name="Pad" size="200 200"><PointerRelay/></HitArea>)");
        (pad->Require<PointerRelay>().*event)().Connect(mOwner, [pad](const PointerEvent&) {
            // The node goes away in the middle of its own dispatch, and the rest of the drag and
            // the release must cope with that. The exception has to end in the log and not in the
            // caller.
            pad->Destroy();
            throw std::runtime_error("gone");
        });
        Drag({640, 360}, {50, 0});
        Release();
        EXPECT_FALSE(pad);
        ExpectLogged("gone");
    }
}

class KeyboardProbe : public Component, public KeyboardHandler {
public:
    // A transcript: brackets for focus gained and lost, ! for Enter, ? for another key, and typed
    // text as it came.
    std::string heard;

private:
    void OnFocusGained() override { heard += "["; }
    void OnFocusLost() override { heard += "]"; }
    void OnKey(const KeyEvent& event) override { heard += event.key == Key::Enter ? "!" : "?"; }
    void OnTextTyped(std::string_view text) override { heard += text; }
};

TEST_F(PointerTest, TheKeyboardGoesWhereTheLastPressWent) {
    Node& field = Show(R"(<Node name="Field"><HitArea name="Ground" size="200 50"/></Node>)");
    const auto& probe = field.AddComponent<KeyboardProbe>();
    Input& input = Input::Current();
    input.Type("early");
    Tap(field);
    input.Type("né");
    Tap(field);
    input.PressKey(Key::Enter);
    Tap({5, 5});
    input.Type("late");
    Step();
    // Text typed before the first tap and after the last one reaches nobody. The second tap on the
    // field adds no ][ pair, so a press on the focused node keeps the focus.
    EXPECT_EQ(probe.heard, "[né!]");

    input.SetFocus(&field);
    field.SetActive(false);
    EXPECT_EQ(input.Focus(), nullptr);
}

}  // namespace
}  // namespace Engine
