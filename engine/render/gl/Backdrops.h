#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"
#include "engine/render/gl/GlName.h"

namespace Engine {

/// Where a small animation repaints one place frame after frame, most of what is drawn there stays as it was: the
/// table under a pulsing ring, say. A backdrop is the picture of the pieces at the bottom that stay, kept aside when
/// they are first drawn, so that the next frames copy it back and draw only the pieces above it.
///
/// A backdrop holds the pieces of a region, from the last that covers it all or else from the background, up to some
/// piece, and serves only while the list starts the region with pieces of the same signatures. The picture of a
/// region's pieces does not depend on what is drawn around it, so this is all it takes to stay true.
class Backdrops {
public:
    enum class Use {
        /// The area is drawn as it is.
        None,
        /// The region is drawn in two steps, and the first kept as its backdrop.
        Make,
        /// The backdrop is copied into the area, and the rest drawn over it.
        Copy,
    };

    struct Choice {
        Use use = Use::None;
        /// Where the pieces are taken from, in pixels of the picture; the area itself when there is no backdrop.
        PixelRect region;
        bool covered = false;
        /// The pieces in the region, as places in the list's plan; those from `firstAbove` on lie over the backdrop.
        std::span<const int> places;
        size_t firstAbove = 0;
        /// Of the backdrop's slot.
        size_t slot = 0;
    };

    struct Slot {
        PixelRect region;
        glm::ivec2 picture{};
        /// The signatures that its backdrop holds; none while it has none.
        std::vector<uint64_t> kept;
        /// Those of the region's pieces when it was last used.
        std::vector<uint64_t> seen;
        uint64_t lastUse = 0;
        uint64_t madeAt = 0;
        /// A backdrop that stopped serving soon after it was made is not made again before then.
        uint64_t restUntil = 0;
        std::shared_ptr<GlTexture> texture;
        glm::ivec2 textureSize{};
    };

    /// How to repaint an area of a picture of that size, from the list; the slot it names is filled as it says.
    Choice Choose(const DrawList& list, const PixelRect& area, glm::ivec2 picture, const Color& background);
    Slot& SlotAt(size_t slot) { return mSlots[slot]; }
    /// Starts the choices for the next picture, of that size, and lets the backdrops go that have not served for a
    /// while or are of another size. Tells how many of their pixels went.
    int64_t NextFrame(glm::ivec2 picture);
    /// How many times a backdrop was copied back instead of drawing what it holds.
    int64_t Copies() const { return mCopies; }

private:
    /// The slot whose region holds the area, or else the one least recently used, given a region around it.
    Slot& SlotFor(const PixelRect& area, glm::ivec2 picture);

    std::array<Slot, 4> mSlots;
    std::vector<int> mPlaces;
    std::vector<uint64_t> mSequence;
    uint64_t mFrame = 0;
    int64_t mCopies = 0;
};

/// In clip space, of a picture of that size.
Rect ClipRectOf(const PixelRect& area, glm::ivec2 picture);

}  // namespace Engine
