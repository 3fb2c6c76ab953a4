/*
 * Draws on a hidden window of SDL's offscreen driver, made at the first call of Gl.
 */
#include "engine/render/display/OffscreenDisplay.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include "engine/core/Device.h"
#include "engine/render/gl/GlWindow.h"

namespace Engine {

struct OffscreenDisplay::Context {
    explicit Context(glm::ivec2 size) : window("", size, SDL_WINDOW_HIDDEN) {}

    // Stands before the window, since members are built in this order and destroyed in reverse.
    SdlVideo video{"offscreen"};
    GlWindow window;
};

OffscreenDisplay::OffscreenDisplay(bool drawsEveryFrame) : mLive(drawsEveryFrame) {}

OffscreenDisplay::~OffscreenDisplay() = default;

glm::ivec2 OffscreenDisplay::SurfaceSize() const {
    return {Screen::Width(), Screen::Height()};
}

GlDevice& OffscreenDisplay::Gl() {
    if (!mContext) {
        // Nobody reads SDL's events here, so it must not turn SIGINT and SIGTERM into one.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // When not live the window is one pixel, though SurfaceSize still gives the screen's size.
        mContext = std::make_unique<Context>(mLive ? SurfaceSize() : glm::ivec2(1));
    }
    return mContext->window.Device();
}

void OffscreenDisplay::Swap() {
    // Nothing to swap: this blocks until GL has finished drawing.
    glFinish();
}

}  // namespace Engine
