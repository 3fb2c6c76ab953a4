/*
 * Answers how large the picture is, and has it painted for a capture or for the display. The
 * lowered resolution lives in the run's Painter, where zero counts as none, and each scale is
 * worked out from it anew when asked for. Capturing paints into an off-screen target and reads
 * that back, so it needs no visible window.
 */
#include "engine/render/Rendering.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Environment.h"
#include "engine/core/Guarded.h"
#include "engine/core/PerRun.h"
#include "engine/render/Texture.h"
#include "engine/render/display/Display.h"
#include "engine/render/frame/Painter.h"
#include "engine/scene/Revision.h"

namespace Engine {
namespace {

struct LoweredResolution {
    Scope followingScreen;
};

/// A lowered resolution keeps its height and takes the shape of the screen, which it is stretched over.
void FitLoweredToScreen() {
    glm::ivec2& lowered = PerRun<Painter>().resolution;
    // A lowered height of 720 on a 1920x800 screen gives 720 * 1920 / 800 = 1728.
    const float width =
        std::round(static_cast<float>(lowered.y * Screen::Width()) / static_cast<float>(Screen::Height()));
    lowered.x = std::clamp(static_cast<int>(width), 1, Bitmap::kMaxSide);
}

}  // namespace

float Rendering::PixelScale() {
    const Display* display = Host().display.get();
    if (!display) return 1;
    const int lowered = PerRun<Painter>().resolution.y;
    const int shown = display->PictureArea().height;
    // The smaller height counts: 720 lowered, 1080 shown and a screen height of 1080 give 0.67.
    return static_cast<float>(lowered > 0 ? std::min(lowered, shown) : shown) / static_cast<float>(Screen::Height());
}

float Rendering::CanvasPixelScale() {
    // The screen's height cancels out, so 1440 real pixels in height give 2.
    return PixelScale() * static_cast<float>(Screen::Height()) / kCanvasHeight;
}

glm::ivec2 Rendering::Resolution() {
    const glm::ivec2 lowered = PerRun<Painter>().resolution;
    return lowered.x > 0 ? lowered : glm::ivec2(Screen::Width(), Screen::Height());
}

void Rendering::SetResolution(int width, int height) {
    // Both sides end up at least 1, which is how the readers tell that a resolution was set.
    PerRun<Painter>().resolution = glm::clamp(glm::ivec2(width, height), 1, Bitmap::kMaxSide);
    Scope& following = PerRun<LoweredResolution>().followingScreen;
    following.Reset();
    Screen::Resized().Connect(following, FitLoweredToScreen);
    Revision::TouchPicture();
}

Bitmap Rendering::Capture(int supersize) {
    supersize = std::clamp(supersize, 1, Bitmap::kMaxSide);
    // Only the factor was clamped; a product beyond the largest side makes MakeRenderTarget throw.
    const auto target = Texture::MakeRenderTarget(Screen::Width() * supersize, Screen::Height() * supersize);
    Painter& painter = PerRun<Painter>();
    painter.PaintScreenInto(*target);
    ++painter.stats.framesDrawn;
    return target->ReadPixels();
}

Bitmap Rendering::ReadPixels(const Rect& area) {
    const glm::ivec2 corner = glm::round(area.Min());
    const glm::ivec2 size = area.Size();
    // The crop counts from the top: y 100 and height 200 on a 1080 screen start at row 780.
    return Capture().Crop({corner.x, Screen::Height() - corner.y - size.y, size.x, size.y});
}

bool Rendering::IsWindowHidden() {
    const Display* display = Host().display.get();
    return display && display->IsLive() && !display->CanShow();
}

const RenderStats& Rendering::Stats() {
    return PerRun<Painter>().stats;
}

void Rendering::Present() {
    Display* display = Host().display.get();
    if (display && display->CanShow()) Guarded([display] { PerRun<Painter>().Present(*display); });
}

}  // namespace Engine
