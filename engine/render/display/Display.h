#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/render/Bitmap.h"

namespace Engine {

class GlDevice;

/// Where the picture goes and the player's input comes from. The host hands one over in the Environment.
class Display {
public:
    virtual ~Display() = default;

    /// True when somebody watches: every changed frame is drawn, and textures are decoded ahead of their use.
    /// Otherwise nothing is decoded or drawn until a capture asks for it.
    virtual bool IsLive() const = 0;
    /// Whether a frame drawn now would be seen.
    virtual bool CanShow() const = 0;
    /// The whole surface, in real pixels.
    virtual glm::ivec2 SurfaceSize() const = 0;
    /// The part of the surface that shows the screen; the rest is bars.
    PixelRect PictureArea() const;

    /// Makes the GL context on first use. Throws a RenderError when there can be none.
    virtual GlDevice& Gl() = 0;
    /// Shows what has been drawn on the surface.
    virtual void Swap() = 0;
    /// Whether what was drawn on the surface is still there for the next frame, so that it may be drawn in parts.
    virtual bool KeepsPicture() const { return false; }
    /// Shows those parts of what has been drawn on a surface that KeepsPicture, in its pixels from the bottom left.
    virtual void Show(std::span<const PixelRect> /*areas*/) { Swap(); }
    /// True once after the surface lost what it showed, or was made anew, so that the next frame is drawn whole.
    virtual bool TakeLostPicture() { return false; }

    /// Any thread may call this: something waits for the next frame, and a host that sleeps between frames wakes.
    virtual void Wake() {}

    virtual std::string ClipboardText() const = 0;
    virtual void SetClipboardText(const std::string& text) = 0;
};

}  // namespace Engine
