#include "tests/support/DrawingTest.h"

#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/render/display/OffscreenDisplay.h"

void Engine::PrintTo(const Color32& color, std::ostream* out) {
    *out << fmt::format("#{:02X}{:02X}{:02X}{:02X}", color.r, color.g, color.b, color.a);
}

namespace Testing {
namespace {

MATCHER_P(IsCloseToColor, color, "") {
    const auto close = [](int a, int b) { return std::abs(a - b) <= 3; };
    return close(arg.r, color.r) && close(arg.g, color.g) && close(arg.b, color.b) && close(arg.a, color.a);
}

}  // namespace

::testing::Matcher<Engine::Color32> LooksLike(Engine::Color32 color) {
    return IsCloseToColor(color);
}

void DrawingTest::Configure(Engine::Environment& environment) {
    environment.display = std::make_shared<Engine::OffscreenDisplay>();
}

void DrawingTest::Populate() {
    Engine::Node::Create("Main Camera").AddComponent<Engine::Camera>();
}

void DrawingTest::Draw() {
    mPicture = Engine::Rendering::Capture();
}

Engine::Color32 DrawingTest::Pixel(int x, int y) const {
    return mPicture.At(mPicture.width / 2 + x, mPicture.height / 2 - 1 - y);
}

}  // namespace Testing
