#include "engine/render/gl/GlWindow.h"

#include <SDL.h>
#include <fmt/format.h>

#include "engine/render/Rendering.h"

namespace Engine {
namespace {

[[noreturn]] void FailInSdl(std::string_view action) {
    throw RenderError(fmt::format("Can not {}: {}.", action, SDL_GetError()));
}

}  // namespace

SdlVideo::SdlVideo(const char* driver) {
    if (driver) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
    const int status = SDL_InitSubSystem(SDL_INIT_VIDEO);
    if (driver) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (status != 0) FailInSdl("reach the display");
}

SdlVideo::~SdlVideo() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GlWindow::GlWindow(const std::string& title, glm::ivec2 size, uint32_t sdlFlags)
    : mWindow(nullptr, SDL_DestroyWindow), mContext(nullptr, SDL_GL_DeleteContext) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);

    mWindow.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   sdlFlags | SDL_WINDOW_OPENGL));
    if (!mWindow) FailInSdl("open a window");
    mContext.reset(SDL_GL_CreateContext(mWindow.get()));
    if (!mContext) FailInSdl("start OpenGL ES 3");
    mDevice = std::make_unique<GlDevice>();
}

}  // namespace Engine

#ifdef __SANITIZE_ADDRESS__
// The graphics driver keeps caches in its globals. Were it unloaded with the last context, the leak checker would take
// them all for leaks, so under the sanitizer libraries stay loaded.
extern "C" int dlclose(void* /*library*/) noexcept {
    return 0;
}

// SDL starts D-Bus for a window, and may not shut it down.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus";
}
#endif
