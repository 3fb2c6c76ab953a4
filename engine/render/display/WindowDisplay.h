#pragma once

#include <chrono>
#include <filesystem>
#include <functional>

#include "engine/render/display/Display.h"
#include "engine/time/FramePacer.h"

union SDL_Event;

namespace Engine {

class GlWindow;
class SdlVideo;
class SubBufferCopy;

/// The desktop's window. The host's loop is PumpEvents, Runtime::Step unless it IsMinimised, and WaitForNextFrame.
/// Frames may be run before Open: they draw nothing, and the textures they load are decoded while the context is made.
class WindowDisplay : public Display {
public:
    struct Options {
        std::string title;
        glm::ivec2 size{1280, 720};
        bool fullscreen = false;
        /// A PNG file; without it the desktop's default is used.
        std::filesystem::path icon;
    };

    /// Only reaches the desktop, which is quick. Throws a RenderError when there is none.
    explicit WindowDisplay(Options options);
    ~WindowDisplay() override;

    /// Makes the window and its context, which is slow. Throws a RenderError.
    /// SDL needs the calling thread for that, so `meanwhile` runs on another, where it has the engine to itself and may
    /// run frames. Open returns when both are done, and throws what `meanwhile` threw.
    void Open(const std::function<void()>& meanwhile = [] {});
    /// Feeds the mouse, the fingers and the keyboard to Input, and notes what happened to the window.
    void PumpEvents();
    bool IsMinimised() const { return mMinimised; }
    /// By the close button, or by SIGINT or SIGTERM unless the host handles those itself.
    bool IsCloseRequested() const { return mCloseRequested; }
    /// Sleeps for what is left of the frame at the target frame rate, or for the beats that fall within `quiet`, when
    /// no frame is needed, unless an event comes first. While minimised, until something happens.
    void WaitForNextFrame(std::chrono::nanoseconds quiet = {});

    /// No shell sees the address. A failure is logged.
    static void OpenInBrowser(const std::string& url);

    bool IsLive() const override { return true; }
    bool CanShow() const override { return mWindow && !mMinimised; }
    glm::ivec2 SurfaceSize() const override { return mSurface; }
    GlDevice& Gl() override;
    void Swap() override;
    bool KeepsPicture() const override { return mSubBufferCopy != nullptr; }
    void Show(std::span<const PixelRect> areas) override;
    bool TakeLostPicture() override;
    void Wake() override;

    std::string ClipboardText() const override;
    void SetClipboardText(const std::string& text) override;

private:
    void MeasureSurface();
    void HandleWindowEvent(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);
    /// From fractions of the window, counted from its top left.
    Vec2 ToScreen(Vec2 fraction) const;
    Vec2 MouseToScreen(int x, int y) const;

    Options mOptions;
    std::unique_ptr<SdlVideo> mVideo;
    std::unique_ptr<GlWindow> mWindow;
    /// Null where the driver can not show a part of the picture: then each frame is drawn whole and swapped in.
    std::unique_ptr<SubBufferCopy> mSubBufferCopy;
    glm::ivec2 mSurface;
    bool mMinimised = false;
    bool mCloseRequested = false;
    bool mLostPicture = true;
    FramePacer mPacer;
};

}  // namespace Engine
