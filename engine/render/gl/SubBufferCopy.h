#pragma once

#include <memory>
#include <span>

#include "engine/render/Bitmap.h"

namespace Engine {

/// Shows parts of a window's back buffer and leaves the buffer as it was, so that the back buffer is a picture that
/// lasts from frame to frame. Only where the window's context is GLX's and its driver offers the copy, as Mesa's do.
class SubBufferCopy {
public:
    /// For the window whose context is current. Null when it can not be done.
    static std::unique_ptr<SubBufferCopy> ForCurrentContext();

    /// In the window's pixels, from its bottom left.
    void Show(std::span<const PixelRect> areas) const;

private:
    using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

    SubBufferCopy(CopySubBuffer copy, void* display, unsigned long drawable)
        : mCopy(copy), mDisplay(display), mDrawable(drawable) {}

    CopySubBuffer mCopy;
    void* mDisplay;
    unsigned long mDrawable;
};

}  // namespace Engine
