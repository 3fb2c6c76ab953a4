#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include "engine/render/display/WindowDisplay.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/HitTester.h"
#include "engine/ui/graphics/HitArea.h"
#include "engine/ui/input/PointerRelay.h"
#include "tests/engine/render/RenderFixture.h"

namespace Testing {
namespace {

using namespace Engine;

/// A window of half the screen's width that is too tall for it, so that there are bars of 60 above and below.
class WindowDisplayTest : public RenderFixture {
protected:
    void Configure(Environment& environment) override {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        environment.display = mWindow = std::make_shared<WindowDisplay>(WindowDisplay::Options{.size = {640, 480}});
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }

    void Send(SDL_Event event) {
        SDL_PushEvent(&event);
        mWindow->PumpEvents();
        Step();
    }

    static Color32 WindowPixel(int x, int y) {
        Color32 color;
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &color);
        return color;
    }

    std::shared_ptr<WindowDisplay> mWindow;
};

TEST_F(WindowDisplayTest, ThePictureIsFittedBetweenBarsOnceTheWindowIsOpen) {
    Camera::Main()->SetBackground(kBlue.ToColor());
    Show(Square(kRed), {0, 3.6f, 0});
    Step(2);
    EXPECT_EQ(Rendering::Stats().framesDrawn, 0);

    mWindow->Open();
    for (const int height : {720, 90}) {
        Rendering::SetResolution(height * 16 / 9, height);
        Step();
        EXPECT_EQ(WindowPixel(320, 59), kBlack);
        EXPECT_EQ(WindowPixel(320, 60), kBlue);
        EXPECT_EQ(WindowPixel(320, 419), kRed);
        EXPECT_EQ(WindowPixel(320, 420), kBlack);
    }
}

TEST_F(WindowDisplayTest, FramesRunUnseenWhileItOpensAndTheirFailureIsPassedOn) {
    EXPECT_THROW(mWindow->Open([] { throw std::length_error("no scene"); }), std::length_error);

    mWindow->Open([this] {
        Camera::Main()->SetBackground(kBlue.ToColor());
        Step(3);
    });
    EXPECT_EQ(Rendering::Stats().framesDrawn, 0);
    Step();
    EXPECT_EQ(WindowPixel(320, 240), kBlue);
}

TEST_F(WindowDisplayTest, TheMouseArrivesInScreenPixels) {
    Node& canvas = Node::Create("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<CanvasScaler>();
    canvas.AddComponent<HitTester>();
    canvas.AddComponent<HitArea>();
    std::vector<Vec2> clicks;
    canvas.AddComponent<PointerRelay>().Clicked().Connect(
        mOwner, [&](const PointerEvent& event) { clicks.push_back(glm::round(event.position)); });
    mWindow->Open();
    Step();
    for (const uint8_t button : {SDL_BUTTON_RIGHT, SDL_BUTTON_LEFT}) {
        Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = button, .x = 100, .y = 70}});
        Send({.button = {.type = SDL_MOUSEBUTTONUP, .button = button, .x = 100, .y = 70}});
    }
    EXPECT_THAT(clicks, ::testing::ElementsAre(Vec2(201, 699)));
}

TEST_F(WindowDisplayTest, AMinimisedWindowIsDrawnOnlyWhenItComesBack) {
    mWindow->Open();
    mWindow->PumpEvents();
    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
    EXPECT_TRUE(mWindow->IsMinimised());
    EXPECT_EQ(Rendering::Stats().framesDrawn, 0);
    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}});
    EXPECT_EQ(Rendering::Stats().framesDrawn, 1);

    EXPECT_FALSE(mWindow->IsCloseRequested());
    Send({.type = SDL_QUIT});
    EXPECT_TRUE(mWindow->IsCloseRequested());
}

}  // namespace
}  // namespace Testing
