/*
 * Empties SDL's event queue and turns the events it knows into calls on the current Input or
 * changes to the window's state. PumpEvents sorts them by type and hands over to a handler for
 * each kind. Mouse and finger positions both pass through ToScreen as fractions of the window, so
 * bars and the upward y axis are dealt with in one place. Measuring and mouse positions need the
 * window that Open makes.
 */
#include <optional>

#include <SDL.h>

#include "engine/core/Device.h"
#include "engine/render/display/WindowDisplay.h"
#include "engine/render/gl/GlWindow.h"
#include "engine/ui/input/Input.h"

namespace Engine {
namespace {

std::optional<Key> EditingKeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_TAB: return Key::Tab;
        default: return std::nullopt;
    }
}

}  // namespace

void WindowDisplay::PumpEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: mCloseRequested = true; break;
            case SDL_WINDOWEVENT: HandleWindowEvent(event); break;
            case SDL_MOUSEMOTION:
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
            case SDL_MOUSEWHEEL: HandleMouse(event); break;
            case SDL_FINGERMOTION:
            case SDL_FINGERDOWN:
            case SDL_FINGERUP: HandleFinger(event); break;
            case SDL_KEYDOWN: HandleKey(event); break;
            case SDL_TEXTINPUT: Input::Current().Type(event.text.text); break;
            // The event that Wake pushes ends here: it has done its work by interrupting the wait.
            default: break;
        }
    }
}

void WindowDisplay::HandleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            mMinimised = true;
            // The release may not reach a window that is out of sight.
            Input::Current().CancelPresses();
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        // A window that comes back is also measured, which marks its picture as lost, so that the
        // next frame is drawn whole.
        case SDL_WINDOWEVENT_SHOWN: mMinimised = false; [[fallthrough]];
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: MeasureSurface(); break;
        default: break;
    }
}

void WindowDisplay::HandleMouse(const SDL_Event& event) {
    Input& input = Input::Current();
    if (event.type == SDL_MOUSEMOTION) return input.Move(MouseToScreen(event.motion.x, event.motion.y));
    if (event.type == SDL_MOUSEWHEEL) return input.Wheel({event.wheel.preciseX, event.wheel.preciseY});
    if (event.button.button != SDL_BUTTON_LEFT) return;

    const Vec2 position = MouseToScreen(event.button.x, event.button.y);
    if (event.type == SDL_MOUSEBUTTONDOWN) return input.Press(position);
    // Release takes no position here, so the pointer is first brought to where the button went up.
    input.Move(position);
    input.Release();
}

void WindowDisplay::HandleFinger(const SDL_Event& event) {
    // A touch pad's fingers are no places on the screen.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    Input& input = Input::Current();
    // Adding 1 keeps finger 0 apart from the mouse: it gets kMouse + 1. SDL's ids have 64 bits,
    // and the mask keeps the low 24, which fit an int.
    const int pointerId = Input::kMouse + 1 + static_cast<int>(event.tfinger.fingerId & 0xFFFFFF);
    const Vec2 position = ToScreen({event.tfinger.x, event.tfinger.y});
    if (event.type == SDL_FINGERDOWN) return input.Press(position, pointerId);
    input.Move(position, pointerId);
    if (event.type == SDL_FINGERUP) input.Release(pointerId);
}

void WindowDisplay::HandleKey(const SDL_Event& event) {
    Input& input = Input::Current();
    const SDL_Keysym& pressed = event.key.keysym;
    const bool control = (pressed.mod & KMOD_CTRL) != 0;
    if (control && pressed.sym == SDLK_a) input.PressKey(Key::SelectAll);
    if (control && pressed.sym == SDLK_v) input.Type(ClipboardText());
    if (const auto key = EditingKeyOf(pressed.sym)) input.PressKey(*key, (pressed.mod & KMOD_SHIFT) != 0);
}

Vec2 WindowDisplay::ToScreen(Vec2 fraction) const {
    const PixelRect picture = PictureArea();
    const Vec2 inPicture =
        (fraction * Vec2(mSurface) - Vec2(picture.x, picture.y)) / Vec2(picture.width, picture.height);
    // Fractions count y downwards, the screen upwards: without bars, (0.25, 0.25) on a 1280x720
    // screen becomes (320, 540). A point over a bar comes out beyond the screen's edge.
    return Vec2(inPicture.x, 1 - inPicture.y) * Vec2(Screen::Width(), Screen::Height());
}

Vec2 WindowDisplay::MouseToScreen(int x, int y) const {
    glm::ivec2 window;
    SDL_GetWindowSize(mWindow->Sdl(), &window.x, &window.y);
    // The half aims at the pixel's middle. The divisor is the window's size, not mSurface, because
    // SDL gives the mouse in window units, which can be larger than real pixels.
    return ToScreen((Vec2(x, y) + 0.5f) / Vec2(window));
}

}  // namespace Engine
