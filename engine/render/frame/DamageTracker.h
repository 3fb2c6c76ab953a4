#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Bitmap.h"

namespace Engine {

class DrawList;

/// The parts of a kept picture to paint again. Areas are in its pixels, counted from its bottom left as GL does.
struct Repaint {
    /// Everything, from nothing.
    bool whole = false;
    /// Apart from each other. They last until the tracker's next Take.
    std::span<const PixelRect> areas;

    bool IsNothing() const { return !whole && areas.empty(); }
};

/// Remembers what a kept picture shows, as the traces of the list last painted into it, and tells what the next list
/// changes. Traces that are alike draw alike over what is below them, so the picture differs only where a trace
/// appeared, went away or changed, and nowhere else: whatever lies outside those places is covered by the same traces
/// in the same order as before. Nor does it differ where such a trace lies under an opaque rectangle of the new list
/// drawn after it: either that one is alike in both, or it changed and its own place is painted again.
class DamageTracker {
public:
    /// The most areas a repaint has; more are merged, since each costs a pass over the list.
    static constexpr size_t kMostAreas = 4;

    /// Compares the list with the one before, and remembers it. `placement` is where the picture lies in its surface;
    /// a first list or a new placement or background gives the whole.
    Repaint Take(const DrawList& list, const PixelRect& placement, const Color& background);
    /// The kept picture is lost: the next Take gives the whole.
    void Forget() { mKnown = false; }

private:
    struct Shown {
        uint64_t signature = 0;
        PixelRect area;
        /// In clip space, as in the list.
        Rect bounds;
        Rect cover;
    };

    void Remember(const DrawList& list, glm::ivec2 size);
    /// Every area of the old list or the new one that is not matched by an alike trace in the same order, unless what
    /// is drawn after it hides it.
    void FindChanges();
    /// Of traces that lie below the new list's traces from `next` on.
    void Change(std::span<const Shown> traces, ptrdiff_t next);
    /// Of traces of the new list.
    void Change(std::span<const Shown> traces);
    /// Of the trace's place, what the opaque rectangles of the new list from `next` on leave in sight.
    void AddInSight(const Shown& trace, ptrdiff_t next);

    std::vector<Shown> mShown;
    std::vector<Shown> mNext;
    /// The places in mNext of its traces that are opaque rectangles.
    std::vector<ptrdiff_t> mCovers;
    std::vector<PixelRect> mChanged;
    /// Of the trace being added, what the covers so far leave in sight, and what the next one leaves of that.
    std::vector<Rect> mInSight;
    std::vector<Rect> mCut;
    PixelRect mPlacement;
    Color mBackground;
    bool mKnown = false;
};

}  // namespace Engine
