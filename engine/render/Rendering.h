#pragma once

#include <chrono>
#include <cstdint>
#include <stdexcept>

#include "engine/render/Bitmap.h"

namespace Engine {

/// There is no display, or its graphics driver failed.
class RenderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct RenderStats {
    /// Captures included.
    int64_t framesDrawn = 0;
    /// Only those that the display showed.
    int64_t framesShown = 0;
    /// In all frames drawn, by the pixels of their pictures: whole ones, or the parts that were painted again.
    int64_t pixelsPainted = 0;
    // Of the picture drawn last.
    int drawCalls = 0;
    int triangles = 0;
    /// The main thread's processor time inside the graphics driver so far. The rest of a frame's time is our own.
    std::chrono::nanoseconds driverTime{};
};

/// The picture on the screen.
namespace Rendering {

/// The height of the canvas that the art is measured in.
constexpr float kCanvasHeight = 720;

/// Real pixels to a screen pixel. It changes when the window is resized; 1 without a display.
float PixelScale();
/// Real pixels to a canvas pixel: what glyphs are rasterised for, and textures choose their density by.
float CanvasPixelScale();

/// The screen's size, or what SetResolution asked for.
glm::ivec2 Resolution();
/// Draws no more pixels than that from now on, stretched over the screen, whose own size stays as it is.
void SetResolution(int width, int height);

/// Draws the scene as it is now: opaque, and `supersize` times the screen's size. Throws a RenderError.
Bitmap Capture(int supersize = 1);
/// A part of that picture, in screen pixels from the bottom left; its size is cut to whole numbers.
Bitmap ReadPixels(const Rect& area);

/// There is a window, but it is minimised or has yet to open.
bool IsWindowHidden();

const RenderStats& Stats();

/// For Runtime, after the UI is laid out: draws and shows the picture, if it has changed and somebody sees it.
void Present();

}  // namespace Rendering
}  // namespace Engine
