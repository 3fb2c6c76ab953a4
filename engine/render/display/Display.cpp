/*
 * Centres the screen on the surface, as large as its proportions allow.
 */
#include "engine/render/display/Display.h"

#include "engine/core/Device.h"

namespace Engine {

PixelRect Display::PictureArea() const {
    const glm::ivec2 surface = SurfaceSize();
    const Vec2 screen(Screen::Width(), Screen::Height());
    const Vec2 scale = Vec2(surface) / screen;
    // A 1000x800 screen on a 2000x1000 surface scales by 1.25 to 1250x1000, starting at x 375.
    const glm::ivec2 size = glm::max(glm::round(screen * std::min(scale.x, scale.y)), 1.0f);
    return {(surface.x - size.x) / 2, (surface.y - size.y) / 2, size.x, size.y};
}

}  // namespace Engine
