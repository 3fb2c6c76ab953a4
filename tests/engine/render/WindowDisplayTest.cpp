/*
 * Checks the display that draws into an SDL window: opening, resizing, mouse input, minimising and
 * closing. SDL's offscreen driver stands in for a real desktop. A test opens the window, sends it
 * SDL events through Send, which also runs a frame, and reads the result back with WindowPixel or
 * from Screen and Rendering.
 */
#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include "engine/core/Device.h"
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

/// A window of another size and shape than the device's screen, which it becomes once it is open.
class WindowDisplayTest : public RenderFixture {
protected:
    // RenderFixture's Configure is not called, so the package is not set to the data folder here,
    // and these tests make their pictures in memory.
    void Configure(Environment& environment) override {
        // The hint is needed only while the display is made; it overrides the environment's choice
        // and is taken back afterwards.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        environment.display = mWindow = std::make_shared<WindowDisplay>(WindowDisplay::Options{.size = {640, 480}});
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }

    // The event passes through SDL's queue as a real one would, and the frame lets the engine act
    // on it.
    void Send(SDL_Event event) {
        SDL_PushEvent(&event);
        mWindow->PumpEvents();
        Step();
    }

    // Counts from the window's bottom left, as OpenGL does, and needs the window's context to be
    // current, so Open comes first.
    static Color32 WindowPixel(int x, int y) {
        Color32 color;
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &color);
        return color;
    }

    std::shared_ptr<WindowDisplay> mWindow;
};

TEST_F(WindowDisplayTest, OnceOpenTheScreenIsTheWindowAndThePictureFillsIt) {
    Camera::Main()->SetBackground(kBlue.ToColor());
    // Its lower half is in sight, at the top.
    Show(Square(kRed), {0, 3.6f, 0});
    Step(2);
    EXPECT_EQ(Rendering::Stats().framesDrawn, 0);

    int resizes = 0;
    Screen::Resized().Connect(mOwner, [&] { ++resizes; });
    mWindow->Open();
    EXPECT_EQ(glm::ivec2(Screen::Width(), Screen::Height()), glm::ivec2(640, 480));
    // The view's 7.2 units fill 480 pixels, so the visible half of the square is 33 high, from row
    // 447 up. At a resolution of 128 by 96 the picture is enlarged to the window, and the same
    // window pixels hold the same colours.
    for (const int height : {480, 96}) {
        Rendering::SetResolution(height * 4 / 3, height);
        Step();
        for (const auto& [x, y] : {std::pair(0, 0), {639, 0}, {320, 430}}) EXPECT_EQ(WindowPixel(x, y), kBlue);
        EXPECT_EQ(WindowPixel(320, 460), kRed);
        EXPECT_EQ(WindowPixel(320, 479), kRed);
    }
    // Opening changed the screen's size once; a change of resolution does not count as a resize.
    EXPECT_EQ(resizes, 1);
}

TEST_F(WindowDisplayTest, AResizeGivesTheScreenTheWindowsSizeAndALoweredResolutionItsShape) {
    mWindow->Open();
    Rendering::SetResolution(64, 48);
    Step();
    int resizes = 0;
    Screen::Resized().Connect(mOwner, [&] { ++resizes; });
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 960, 480);
    // The event carries no size, so the new one has to come from the window itself.
    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_SIZE_CHANGED}});
    EXPECT_EQ(glm::ivec2(Screen::Width(), Screen::Height()), glm::ivec2(960, 480));
    EXPECT_EQ(mWindow->SurfaceSize(), glm::ivec2(960, 480));
    // The lowered height of 48 stays, and the width follows the new shape of 2 to 1.
    EXPECT_EQ(Rendering::Resolution(), glm::ivec2(96, 48));
    EXPECT_EQ(resizes, 1);
}

TEST_F(WindowDisplayTest, FramesRunUnseenWhileItOpensAndTheirFailureIsPassedOn) {
    // After the failure the window can be opened again, as the next call does.
    EXPECT_THROW(mWindow->Open([] { throw std::length_error("no scene"); }), std::length_error);

    mWindow->Open([this] {
        Camera::Main()->SetBackground(kBlue.ToColor());
        Step(3);
    });
    // The three steps inside Open ran without drawing; the first frame drawn is the one after it.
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
        // Press and release go in separate frames at the same place, which makes a click. The
        // right button comes first and must leave the list empty.
        Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = button, .x = 100, .y = 70}});
        Send({.button = {.type = SDL_MOUSEBUTTONUP, .button = button, .x = 100, .y = 70}});
    }
    // From the window's top left to the screen's bottom left, at the pixel's middle.
    EXPECT_THAT(clicks, ::testing::ElementsAre(Vec2(101, 410)));
}

TEST_F(WindowDisplayTest, AMinimisedWindowIsDrawnOnlyWhenItComesBack) {
    mWindow->Open();
    // Takes in whatever opening left in the queue, apart from the minimising that follows.
    mWindow->PumpEvents();
    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
    EXPECT_TRUE(mWindow->IsMinimised());
    // Send has run a frame, yet none was drawn.
    EXPECT_EQ(Rendering::Stats().framesDrawn, 0);
    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}});
    EXPECT_EQ(Rendering::Stats().framesDrawn, 1);

    EXPECT_FALSE(mWindow->IsCloseRequested());
    Send({.type = SDL_QUIT});
    EXPECT_TRUE(mWindow->IsCloseRequested());
}

}  // namespace
}  // namespace Testing
