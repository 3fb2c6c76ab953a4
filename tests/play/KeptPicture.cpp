/*
 * Compares two paintings of one picture, pixel by pixel, to show that repainting only the damaged
 * areas gives the same result as painting everything. Each call of the check first counts the
 * frame, then drops out if the frame lies outside the stretch or nothing changed. Otherwise it
 * paints the kept target through its damage tracker and the other target without one, reads them
 * back and compares the bytes. The targets, tracker and bitmaps live in per-run storage, while the
 * counters stay in the object.
 */
#include "tests/play/KeptPicture.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/Device.h"
#include "engine/core/Environment.h"
#include "engine/core/PerRun.h"
#include "engine/render/Texture.h"
#include "engine/render/display/Display.h"
#include "engine/render/frame/Painter.h"
#include "engine/render/gl/GlDevice.h"
#include "engine/scene/Revision.h"
#include "tools/drive/Inspector.h"

namespace Testing {

using namespace Engine;

namespace {

std::string OpenForms() {
    std::string names;
    for (const auto& form : Drive::Inspector::OpenForms()) names += (names.empty() ? "" : "+") + form.name;
    return names;
}

/// Where and how much the two differ.
std::string Difference(const Bitmap& kept, const Bitmap& fresh) {
    // The bounds start inside out, so the first differing pixel sets both corners. A single
    // difference at (7, 3) gives (7, 3) to (7, 3).
    int count = 0;
    glm::ivec2 min(kept.width, kept.height);
    glm::ivec2 max(-1);
    for (int y = 0; y < kept.height; ++y) {
        for (int x = 0; x < kept.width; ++x) {
            if (kept.At(x, y) == fresh.At(x, y)) continue;
            ++count;
            min = glm::min(min, glm::ivec2(x, y));
            max = glm::max(max, glm::ivec2(x, y));
        }
    }
    return fmt::format("{} pixels differ, from ({}, {}) to ({}, {}) counted from the top left", count, min.x, min.y,
                       max.x, max.y);
}

// The tracker belongs to `kept` alone: the areas it yields make sense only for a target that still
// holds the previous picture.
struct KeptPictures {
    std::shared_ptr<Texture> kept = Texture::MakeRenderTarget(Screen::Width(), Screen::Height());
    std::shared_ptr<Texture> whole = Texture::MakeRenderTarget(Screen::Width(), Screen::Height());
    DamageTracker tracker;
    /// What each was read into last.
    Bitmap inParts;
    Bitmap fresh;
};

}  // namespace

void KeptPicture::Check() {
    const int64_t frame = mFrame++;
    if (mFailed || frame + 1 < mFirstFrame || frame >= mEndFrame) return;
    // The stretch starts from the picture as it stands, changed in this frame or not.
    const bool unchanged = std::exchange(mComparedPicture, Revision::sPicture) == Revision::sPicture;
    // With a first frame of 100, frame 99 goes on even when unchanged, because it has to lay down
    // the picture that frame 100 builds on.
    if (unchanged && frame + 1 != mFirstFrame) return;
    // They go with the run's graphics context.
    Texture& kept = *PerRun<KeptPictures>().kept;
    Texture& whole = *PerRun<KeptPictures>().whole;

    Painter& painter = PerRun<Painter>();
    const Repaint repaint = painter.PaintScreenInto(kept, PerRun<KeptPictures>().tracker);
    // Then it was painted whole already, from nothing.
    if (repaint.whole) return;
    // Widened before multiplying, so the product is computed in 64 bits.
    for (const PixelRect& area : repaint.areas) mPixelsInParts += int64_t{area.width} * area.height;
    painter.PaintScreenInto(whole);
    ++mFramesCompared;

    GlDevice& device = Host().display->Gl();
    Bitmap& inParts = PerRun<KeptPictures>().inParts;
    Bitmap& fresh = PerRun<KeptPictures>().fresh;
    device.Read(kept, inParts);
    device.Read(whole, fresh);
    if (inParts.bytes == fresh.bytes) return;
    // Later calls now return at the top, so the two images stay those of the first difference.
    // Frames are still counted.
    mFailed = true;
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "kept-picture";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "in-parts.png", std::ios::binary) << inParts.EncodePng();
    std::ofstream(folder / "whole.png", std::ios::binary) << fresh.EncodePng();
    ADD_FAILURE() << "The picture painted in parts differs from the one painted whole at frame " << frame << " ("
                  << mFramesCompared << " compared so far) with " << OpenForms() << ": " << Difference(inParts, fresh)
                  << ". Both are in " << folder;
}

}  // namespace Testing
