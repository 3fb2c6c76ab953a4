#include "engine/render/gl/Backdrops.h"

#include <algorithm>

namespace Engine {
namespace {

/// Around the area that first needs it, so that a pulse or a small move stays inside.
constexpr int kRegionMargin = 8;
/// A backdrop serves areas within it down to this share of it; a small change in a large region would draw all of
/// the region again whenever the backdrop is made.
constexpr int64_t kMostRegionToArea = 4;
/// A backdrop that has not served for so many pictures is let go.
constexpr uint64_t kForgottenAfter = 120;
/// A backdrop that served for fewer than so many pictures is not made again as soon.
constexpr uint64_t kRestAfterShortUse = 60;
/// Stands at the start of the pieces of a region that nothing covers, which is cleared to the background first.
constexpr uint64_t kClearedRegion = 0x6a09e667f3bcc908;

bool Holds(const PixelRect& outer, const PixelRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

PixelRect Around(const PixelRect& area, glm::ivec2 picture) {
    const int left = std::max(area.x - kRegionMargin, 0);
    const int bottom = std::max(area.y - kRegionMargin, 0);
    const int right = std::min(area.x + area.width + kRegionMargin, picture.x);
    const int top = std::min(area.y + area.height + kRegionMargin, picture.y);
    return {left, bottom, right - left, top - bottom};
}

uint64_t SignatureOf(const Color& color) {
    const Color32 bytes = Color32::From(color);
    return MixHash(kClearedRegion,
                   uint64_t{bytes.r} << 24 | uint64_t{bytes.g} << 16 | uint64_t{bytes.b} << 8 | bytes.a);
}

}  // namespace

Rect ClipRectOf(const PixelRect& area, glm::ivec2 picture) {
    const Vec2 toClip = 2.0f / Vec2(picture);
    return {area.x * toClip.x - 1, area.y * toClip.y - 1, area.width * toClip.x, area.height * toClip.y};
}

Backdrops::Choice Backdrops::Choose(const DrawList& list, const PixelRect& area, glm::ivec2 picture,
                                    const Color& background) {
    Slot& slot = SlotFor(area, picture);
    Choice choice{.region = slot.region};
    choice.covered = list.PiecesIn(ClipRectOf(choice.region, picture), mPlaces);
    choice.places = mPlaces;

    mSequence.clear();
    if (!choice.covered) mSequence.push_back(SignatureOf(background));
    for (const int place : mPlaces) mSequence.push_back(list.SignatureAt(place));
    const size_t cleared = choice.covered ? 0 : 1;
    const auto startsWith = [&](std::span<const uint64_t> start) {
        return start.size() <= mSequence.size() && std::ranges::equal(start, std::span(mSequence).first(start.size()));
    };

    choice.slot = static_cast<size_t>(&slot - mSlots.data());
    if (!slot.kept.empty() && startsWith(slot.kept)) {
        choice.use = Use::Copy;
        choice.firstAbove = slot.kept.size() - cleared;
        ++mCopies;
    } else {
        if (!slot.kept.empty() && mFrame < slot.madeAt + kRestAfterShortUse) {
            slot.restUntil = mFrame + kRestAfterShortUse;
        }
        slot.kept.clear();
        // What stayed since the last picture is likely to stay on.
        const auto same = static_cast<size_t>(std::ranges::mismatch(mSequence, slot.seen).in1 - mSequence.begin());
        if (same > cleared && mFrame >= slot.restUntil) {
            choice.use = Use::Make;
            choice.firstAbove = same - cleared;
            slot.kept.assign(mSequence.begin(), mSequence.begin() + static_cast<ptrdiff_t>(same));
            slot.madeAt = mFrame;
        }
    }
    slot.seen = mSequence;
    slot.lastUse = mFrame;
    return choice;
}

int64_t Backdrops::NextFrame(glm::ivec2 picture) {
    ++mFrame;
    int64_t letGo = 0;
    for (Slot& slot : mSlots) {
        // A size that will not come back soon.
        if (slot.lastUse + kForgottenAfter >= mFrame && slot.picture == picture) continue;
        if (slot.texture) letGo += int64_t{slot.textureSize.x} * slot.textureSize.y;
        slot = {};
    }
    return letGo;
}

Backdrops::Slot& Backdrops::SlotFor(const PixelRect& area, glm::ivec2 picture) {
    const int64_t smallest = area.PixelCount() * kMostRegionToArea;
    const auto holds = [&](const Slot& slot) {
        return Holds(slot.region, area) &&
               (slot.region.PixelCount() <= smallest || slot.region == Around(area, picture));
    };
    if (const auto found = std::ranges::find_if(mSlots, holds); found != mSlots.end()) return *found;
    Slot& oldest = *std::ranges::min_element(mSlots, {}, &Slot::lastUse);
    oldest = {.region = Around(area, picture), .picture = picture, .lastUse = mFrame};
    return oldest;
}

}  // namespace Engine
