#include "engine/render/display/WindowDisplay.h"

#include <csignal>
#include <cstdlib>
#include <future>
#include <thread>

#include <SDL.h>

#include "engine/core/Application.h"
#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/render/Rendering.h"
#include "engine/render/gl/GlWindow.h"
#include "engine/render/gl/SubBufferCopy.h"
#include "engine/scene/Revision.h"

namespace Engine {
namespace {

constexpr int kSmallestWindowSide = 180;
constexpr int kFrameRateWithoutTarget = 60;
/// How long a signal may go unnoticed while minimised.
constexpr int kMinimisedWaitMilliseconds = 200;

/// Without a desktop SDL falls back on a driver that shows nothing.
bool FellBackOnHiddenDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return !SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy");
}

void SetWindowIcon(SDL_Window* window, const std::filesystem::path& file) try {
    Bitmap pixels = Bitmap::DecodeFile(file);
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels.bytes.data(), pixels.width, pixels.height, 32,
                                                           pixels.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
} catch (const AssetError&) {
    // The desktop has an icon of its own for that.
}

/// The software renderer splits every frame among as many threads as there are cores, and wakes them all for each.
/// Once the first frame is drawn, ours repaint a few small parts, which the most of them would only wait for; four
/// still draw a whole frame within a refresh. A setting of the player's own is kept. Other drivers ignore it.
void ShareSoftwareFramesAmongFewThreads() {
    setenv("LP_NUM_THREADS", "4", 0);
}

/// True when an event came before the deadline.
bool WaitForEvent(std::chrono::steady_clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return left.count() > 0 && SDL_WaitEventTimeout(nullptr, static_cast<int>(left.count())) == 1;
}

}  // namespace

WindowDisplay::WindowDisplay(Options options) : mOptions(std::move(options)), mSurface(mOptions.size) {
    // Before the driver starts, and before any other thread does.
    ShareSoftwareFramesAmongFewThreads();
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // A shell starts a background job with SIGINT ignored, and SDL takes over only a signal that is not.
    std::signal(SIGINT, SIG_DFL);
    mVideo = std::make_unique<SdlVideo>();
    if (FellBackOnHiddenDriver()) throw RenderError("Can not reach the display: no desktop is running.");

    // Textures that load before the window opens already choose their density by this.
    SDL_DisplayMode desktop;
    if (mOptions.fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) mSurface = {desktop.w, desktop.h};
}

WindowDisplay::~WindowDisplay() = default;

void WindowDisplay::Open(const std::function<void()>& meanwhile) {
    if (mWindow) return;
    // Until it has ended, no member may change.
    std::future<void> otherWork = std::async(std::launch::async, meanwhile);
    const uint32_t mode = mOptions.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : SDL_WINDOW_RESIZABLE;
    auto window = std::make_unique<GlWindow>(mOptions.title, mSurface, mode | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(window->Sdl(), kSmallestWindowSide, kSmallestWindowSide);
    // Against tearing, where the driver can; the pace comes from WaitForNextFrame.
    SDL_GL_SetSwapInterval(1);
    SetWindowIcon(window->Sdl(), mOptions.icon);
    otherWork.get();

    mWindow = std::move(window);
    mSubBufferCopy = SubBufferCopy::ForCurrentContext();
    MeasureSurface();
}

void WindowDisplay::MeasureSurface() {
    SDL_GL_GetDrawableSize(mWindow->Sdl(), &mSurface.x, &mSurface.y);
    // The screen is the window, as on a phone it is the whole display.
    glm::ivec2 window;
    SDL_GetWindowSize(mWindow->Sdl(), &window.x, &window.y);
    Screen::Resize(window.x, window.y);
    mLostPicture = true;
    Revision::TouchPicture();
}

void WindowDisplay::WaitForNextFrame(std::chrono::nanoseconds quiet) {
    if (mMinimised) {
        SDL_WaitEventTimeout(nullptr, kMinimisedWaitMilliseconds);
        return;
    }
    const int target = Application::TargetFrameRate();
    const auto period =
        std::chrono::nanoseconds(std::chrono::seconds(1)) / (target > 0 ? target : kFrameRateWithoutTarget);
    const auto now = std::chrono::steady_clock::now();
    const auto start = mPacer.Next(now, period, quiet);
    // Beyond the next beat only an event may cut the sleep short; it waits to the millisecond, the rest to the end.
    if (start - now > period && WaitForEvent(start)) return mPacer.StartNow(std::chrono::steady_clock::now());
    std::this_thread::sleep_until(start);
}

GlDevice& WindowDisplay::Gl() {
    if (!mWindow) throw RenderError("The window is not open yet.");
    return mWindow->Device();
}

void WindowDisplay::Swap() {
    if (!mSubBufferCopy) return SDL_GL_SwapWindow(mWindow->Sdl());
    // A swap would leave the back buffer undefined.
    const PixelRect whole{0, 0, mSurface.x, mSurface.y};
    mSubBufferCopy->Show({&whole, 1});
}

bool WindowDisplay::TakeLostPicture() {
    if (!std::exchange(mLostPicture, false)) return false;
    // The driver looks at the window's size again only after a swap, and would copy from a buffer of the old size.
    if (mSubBufferCopy) SDL_GL_SwapWindow(mWindow->Sdl());
    return true;
}

void WindowDisplay::Show(std::span<const PixelRect> areas) {
    if (mSubBufferCopy) return mSubBufferCopy->Show(areas);
    SDL_GL_SwapWindow(mWindow->Sdl());
}

void WindowDisplay::Wake() {
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    SDL_PushEvent(&event);
}

void WindowDisplay::OpenInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Can not open '{}': {}", url, SDL_GetError());
}

std::string WindowDisplay::ClipboardText() const {
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void WindowDisplay::SetClipboardText(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

}  // namespace Engine
