#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/gl/GlDevice.h"

struct SDL_Window;

namespace Engine {

/// Keeps SDL's video running. Throws a RenderError when it can not start.
class SdlVideo {
public:
    /// Without a driver's name, SDL picks the desktop's.
    explicit SdlVideo(const char* driver = nullptr);
    ~SdlVideo();
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;
};

/// An SDL window with a current OpenGL ES 3 context and its device. Throws a RenderError when there can be none.
class GlWindow {
public:
    GlWindow(const std::string& title, glm::ivec2 size, uint32_t sdlFlags);

    SDL_Window* Sdl() const { return mWindow.get(); }
    GlDevice& Device() const { return *mDevice; }

private:
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> mWindow;
    std::unique_ptr<void, void (*)(void*)> mContext;
    std::unique_ptr<GlDevice> mDevice;
};

}  // namespace Engine
