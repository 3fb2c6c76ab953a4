#include "engine/render/frame/DamageTracker.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <tuple>
#include <utility>

#include "engine/render/DrawList.h"

namespace Engine {
namespace {

/// How far ahead a trace that went away or appeared is looked for, so that the rest still pair up.
constexpr ptrdiff_t kLookAhead = 16;
/// Past that many areas, merging them in pairs costs more than drawing their bounds, once those that overlap are
/// joined.
constexpr size_t kMostAreasToMerge = 64;
/// The most parts of one trace that the covers after it are cut out of.
constexpr size_t kMostParts = 8;

/// What it may touch: a pixel more on each side, for the smoothing at the edges of what is drawn.
PixelRect PixelsOf(const Rect& clip, glm::ivec2 size) {
    const Vec2 scale = Vec2(size) * 0.5f;
    const glm::ivec2 low = glm::floor((clip.Min() + 1.0f) * scale) - 1.0f;
    const glm::ivec2 high = glm::ceil((clip.Max() + 1.0f) * scale) + 1.0f;
    const glm::ivec2 min = glm::clamp(low, glm::ivec2(0), size);
    const glm::ivec2 max = glm::clamp(high, glm::ivec2(0), size);
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

/// As DrawList::Hides takes a cover: one that meets the view's edge reaches on past it.
Rect Reaching(const Rect& cover) {
    constexpr float kNearEdge = 1e-4f;
    constexpr float kFar = 1e6f;
    Vec2 min = cover.Min();
    Vec2 max = cover.Max();
    for (int axis = 0; axis < 2; ++axis) {
        if (min[axis] <= -1 + kNearEdge) min[axis] = -kFar;
        if (max[axis] >= 1 - kNearEdge) max[axis] = kFar;
    }
    return Rect::FromCorners(min, max);
}

/// Adds what of `shown` the cover leaves in sight: itself when they do not meet, else the bands below and above the
/// cover and those beside it, four at most.
void AddUncovered(const Rect& shown, const Rect& cover, std::vector<Rect>& parts) {
    const Vec2 min = shown.Min();
    const Vec2 max = shown.Max();
    const Vec2 low = glm::max(min, cover.Min());
    const Vec2 high = glm::min(max, cover.Max());
    if (!(low.x < high.x && low.y < high.y)) {
        parts.push_back(shown);
        return;
    }
    const auto add = [&](Vec2 from, Vec2 to) {
        if (from.x < to.x && from.y < to.y) parts.push_back(Rect::FromCorners(from, to));
    };
    add(min, {max.x, low.y});
    add({min.x, high.y}, max);
    add({min.x, low.y}, {low.x, high.y});
    add({high.x, low.y}, {max.x, high.y});
}

PixelRect Around(const PixelRect& a, const PixelRect& b) {
    const int left = std::min(a.x, b.x);
    const int bottom = std::min(a.y, b.y);
    return {left, bottom, std::max(a.x + a.width, b.x + b.width) - left,
            std::max(a.y + a.height, b.y + b.height) - bottom};
}

bool Overlap(const PixelRect& a, const PixelRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

/// Joins areas that overlap until none do, which wastes no pixel that is not already painted twice: the traces of a
/// moving pile of cards make one area, however many cards it has.
void JoinOverlapping(std::vector<PixelRect>& areas) {
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t i = 0; i < areas.size(); ++i) {
            for (size_t j = i + 1; j < areas.size();) {
                if (!Overlap(areas[i], areas[j])) {
                    ++j;
                    continue;
                }
                areas[i] = Around(areas[i], areas[j]);
                areas[j] = areas.back();
                areas.pop_back();
                joined = true;
            }
        }
    }
}

/// Merges the pair that wastes the fewest pixels until few are left, and any that overlap.
void Merge(std::vector<PixelRect>& areas) {
    if (areas.size() > kMostAreasToMerge) JoinOverlapping(areas);
    if (areas.size() > kMostAreasToMerge) {
        areas = {std::accumulate(areas.begin() + 1, areas.end(), areas.front(), Around)};
        return;
    }
    while (areas.size() > 1) {
        size_t first = 0;
        size_t second = 1;
        int64_t leastWaste = std::numeric_limits<int64_t>::max();
        for (size_t i = 0; i < areas.size(); ++i) {
            for (size_t j = i + 1; j < areas.size(); ++j) {
                const int64_t waste =
                    Around(areas[i], areas[j]).PixelCount() - areas[i].PixelCount() - areas[j].PixelCount();
                if (waste < leastWaste) std::tie(leastWaste, first, second) = std::tuple(waste, i, j);
            }
        }
        if (areas.size() <= DamageTracker::kMostAreas && leastWaste > 0) return;
        areas[first] = Around(areas[first], areas[second]);
        areas.erase(areas.begin() + static_cast<ptrdiff_t>(second));
    }
}

}  // namespace

Repaint DamageTracker::Take(const DrawList& list, const PixelRect& placement, const Color& background) {
    Remember(list, {placement.width, placement.height});
    const bool known = std::exchange(mKnown, true) && placement == mPlacement && background == mBackground;
    mPlacement = placement;
    mBackground = background;
    if (known) FindChanges();
    std::swap(mShown, mNext);
    if (!known) return {.whole = true};

    // However much changed, it is painted over what the picture holds: what lies still under a large change may
    // come from a backdrop.
    Merge(mChanged);
    return {.areas = mChanged};
}

void DamageTracker::Remember(const DrawList& list, glm::ivec2 size) {
    mNext.clear();
    mCovers.clear();
    for (const DrawList::Trace& trace : list.Traces()) {
        const PixelRect area = PixelsOf(trace.bounds, size);
        if (area.IsEmpty()) continue;
        if (trace.cover.width > 0 && trace.cover.height > 0) mCovers.push_back(std::ssize(mNext));
        mNext.push_back({DrawList::SignatureOf(trace), area, trace.bounds, trace.cover});
    }
}

void DamageTracker::FindChanges() {
    mChanged.clear();
    const std::span<const Shown> before = mShown;
    const std::span<const Shown> after = mNext;
    const auto alike = [](const Shown& a, const Shown& b) { return a.signature == b.signature; };
    const auto [sameBefore, sameAfter] = std::ranges::mismatch(before, after, alike);
    const auto [endBefore, endAfter] =
        std::ranges::mismatch(before.rbegin(), std::make_reverse_iterator(sameBefore), after.rbegin(),
                              std::make_reverse_iterator(sameAfter), alike);
    auto old = sameBefore;
    auto now = sameAfter;
    const auto oldEnd = endBefore.base();
    const auto nowEnd = endAfter.base();
    // Any pairing that keeps the order will do; this one finds a few traces gone or come without looking far.
    while (old != oldEnd && now != nowEnd) {
        if (alike(*old, *now)) {
            ++old;
            ++now;
            continue;
        }
        const auto oldLimit = old + std::min(kLookAhead, oldEnd - old);
        const auto nowLimit = now + std::min(kLookAhead, nowEnd - now);
        const auto comeBack = std::find_if(old + 1, oldLimit, [&](const Shown& shown) { return alike(shown, *now); });
        const auto stayed = std::find_if(now + 1, nowLimit, [&](const Shown& shown) { return alike(shown, *old); });
        if (comeBack != oldLimit && (stayed == nowLimit || comeBack - old <= stayed - now)) {
            Change({old, comeBack}, now - after.begin());
            old = comeBack;
        } else if (stayed != nowLimit) {
            Change({now, stayed});
            now = stayed;
        } else {
            Change({old++, 1}, now - after.begin());
            Change({now++, 1});
        }
    }
    Change({old, oldEnd}, nowEnd - after.begin());
    Change({now, nowEnd});
}

void DamageTracker::Change(std::span<const Shown> traces, ptrdiff_t next) {
    for (const Shown& trace : traces) {
        AddInSight(trace, next);
    }
}

void DamageTracker::Change(std::span<const Shown> traces) {
    for (const Shown& trace : traces) {
        AddInSight(trace, &trace - mNext.data() + 1);
    }
}

void DamageTracker::AddInSight(const Shown& trace, ptrdiff_t next) {
    mInSight.assign(1, trace.bounds);
    // Past a few parts, cutting them further costs more than the pixels it saves.
    for (auto cover = std::ranges::lower_bound(mCovers, next);
         cover != mCovers.end() && !mInSight.empty() && mInSight.size() <= kMostParts; ++cover) {
        mCut.clear();
        const Rect hiding = Reaching(mNext[*cover].cover);
        for (const Rect& part : mInSight) AddUncovered(part, hiding, mCut);
        std::swap(mInSight, mCut);
    }
    for (const Rect& part : mInSight) {
        const PixelRect area =
            part == trace.bounds ? trace.area : PixelsOf(part, {mPlacement.width, mPlacement.height});
        if (!area.IsEmpty()) mChanged.push_back(area);
    }
}

}  // namespace Engine
