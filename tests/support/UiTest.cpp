/*
 * Sets up an offscreen stage for UI tests and works a pointer on it. Each pointer event goes to
 * the current input and is followed by a frame that handles it; Tap and Drag are put together from
 * the single events.
 */
#include "tests/support/UiTest.h"

#include "engine/layout/Layout.h"
#include "engine/render/display/OffscreenDisplay.h"
#include "engine/ui/canvas/ScreenSpace.h"

namespace Testing {

using namespace Engine;

void UiTest::Configure(Environment& environment) {
    environment.display = std::make_shared<OffscreenDisplay>();
}

void UiTest::Populate() {
    Node& stage = Layout::Parse(R"(
        <Node name="Stage" layer="UI">
          <Camera name="Camera" shownLayer="UI" pos="0 0 -10"/>
          <Canvas name="Canvas"><CanvasScaler/><HitTester/></Canvas>
        </Node>)")
                      ->Instantiate();
    // Kept for Show, which hangs its layouts here. Populate runs again after a restart and so
    // points it to the new canvas.
    mCanvas = stage.At("Canvas");
}

Node& UiTest::Show(std::string_view xml) {
    Node& node = Layout::Parse(xml)->Instantiate(mCanvas.Get());
    Step();
    return node;
}

Vec2 UiTest::MiddleOf(const Node& node) {
    return ScreenSpace::RectOf(node).Center();
}

void UiTest::Press(Vec2 point) {
    Input::Current().Press(point);
    Step();
}

void UiTest::Move(Vec2 point) {
    Input::Current().Move(point);
    Step();
}

void UiTest::Release() {
    Input::Current().Release();
    Step();
}

void UiTest::Tap(Vec2 point) {
    Press(point);
    Release();
}

void UiTest::Drag(Vec2 from, Vec2 by, int frames) {
    Press(from);
    // Counting from 1 makes the last move land on from + by: 100 units in 5 frames go through 20,
    // 40, 60, 80 and 100.
    for (int i = 1; i <= frames; ++i) Move(from + by * static_cast<float>(i) / static_cast<float>(frames));
}

}  // namespace Testing
