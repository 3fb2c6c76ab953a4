#pragma once

#include <cstdint>

namespace Testing {

/// Paints every frame whose picture changed twice: in parts, over a picture kept from frame to frame as a window's
/// is, and whole from nothing. The first frame where the two differ by a pixel fails the test.
///
/// It may look at a stretch of the frames only, so that one long walk is checked by several processes side by side:
/// the frame before the stretch is painted whole, as a window's first one is, and the stretch goes on from it.
class KeptPicture {
public:
    /// The frames from `first` to before `end`, counted from 0 since it was made.
    explicit KeptPicture(int64_t first = 0, int64_t end = INT64_MAX) : mFirstFrame(first), mEndFrame(end) {}

    /// After each frame.
    void Check();
    /// All those that it was told of.
    int64_t Frames() const { return mFrame; }
    /// Those not painted whole.
    int64_t FramesCompared() const { return mFramesCompared; }
    /// Of all the pixels painted into the kept picture, those painted in parts.
    int64_t PixelsPaintedInParts() const { return mPixelsInParts; }

private:
    int64_t mFirstFrame = 0;
    int64_t mEndFrame = 0;
    int64_t mFrame = 0;
    uint64_t mComparedPicture = 0;
    int64_t mFramesCompared = 0;
    int64_t mPixelsInParts = 0;
    bool mFailed = false;
};

}  // namespace Testing
