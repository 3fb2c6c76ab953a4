#pragma once

#include <cstdint>

namespace Testing {

/// Paints every frame whose picture changed twice: in parts, over a picture kept from frame to frame as a window's
/// is, and whole from nothing. The first frame where the two differ by a pixel fails the test.
class KeptPicture {
public:
    /// After each frame.
    void Check();
    /// Those not painted whole.
    int64_t FramesCompared() const { return mFramesCompared; }
    /// Of all the pixels painted into the kept picture, those painted in parts.
    int64_t PixelsPaintedInParts() const { return mPixelsInParts; }

private:
    uint64_t mComparedPicture = 0;
    int64_t mFramesCompared = 0;
    int64_t mPixelsInParts = 0;
    bool mFailed = false;
};

}  // namespace Testing
