#pragma once

#include <memory>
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

    virtual std::string ClipboardText() const = 0;
    virtual void SetClipboardText(const std::string& text) = 0;
};

}  // namespace Engine
