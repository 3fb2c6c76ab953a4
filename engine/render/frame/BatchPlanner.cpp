/*
 * Reorders pieces so that those of one kind come together, while none moves ahead of an earlier
 * piece it overlaps. Add packs the bounds; Plan finds the overlaps, then picks a kind and takes
 * its ready pieces until none is left. The waiting counts are used up on the way, so Clear must
 * come before the next set.
 */
#include "engine/render/frame/BatchPlanner.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr uint64_t kLaneGuards = 0x8000'8000'8000'8000;
constexpr uint64_t kLaneOnes = 0x0001'0001'0001'0001;

/// Each value lies from -1 to 1. A step is a small fraction of a pixel.
uint64_t PackLanes(Vec4 values) {
    uint64_t lanes = 0;
    // -1 becomes 0 and 1 becomes 32000, which leaves each lane's top bit free for the guard.
    for (int i = 0; i < 4; ++i) lanes = lanes << 16 | static_cast<uint32_t>(values[i] * 16000 + 16000.5f);
    return lanes;
}

}  // namespace

void BatchPlanner::Clear() {
    mPieces.clear();
    mLowSides.clear();
    mHighSides.clear();
    mAbove.clear();
    mKinds.clear();
    mOrder.clear();
}

void BatchPlanner::Add(const Rect& bounds, int kind) {
    // A piece wholly outside the view collapses onto its edge and overlaps nothing.
    const Vec2 min = glm::clamp(bounds.Min(), -1.0f, 1.0f);
    const Vec2 max = glm::clamp(bounds.Max(), -1.0f, 1.0f);
    // Two pieces overlap when every low lane of one is below the other's high lane; merely touching does not count.
    mLowSides.push_back(PackLanes({min, -max}) + kLaneOnes);
    mHighSides.push_back(PackLanes({max, -min}) | kLaneGuards);
    mPieces.push_back({.kind = kind});
    if (kind >= std::ssize(mKinds)) mKinds.resize(kind + 1);
    ++mKinds[kind].unplanned;
}

std::span<const int> BatchPlanner::Plan() {
    FindOverlaps();
    while (mOrder.size() < mPieces.size()) PlanAllReady(ChooseKind());
    return mOrder;
}

void BatchPlanner::FindOverlaps() {
    const int count = static_cast<int>(mPieces.size());
    const uint64_t* const highSides = mHighSides.data();
    // From last to first, so that the height of a later piece is final when it is read.
    for (int below = count - 1; below >= 0; --below) {
        Piece& piece = mPieces[below];
        const uint64_t lowSides = mLowSides[below];
        piece.firstAbove = static_cast<int>(mAbove.size());
        for (int above = below + 1; above < count; ++above) {
            // A guard survives only where the high lane exceeds the low one. Where one piece ends
            // at x = 0.5 and the other starts, 32768 + 8000 - 8001 = 32767: the guard is gone, so
            // they do not overlap.
            if ((~(highSides[above] - lowSides) & kLaneGuards) != 0) [[likely]]
                continue;
            Piece& cover = mPieces[above];
            const int change = cover.kind != piece.kind ? 1 : 0;
            mAbove.push_back(int{above});
            ++cover.waitingFor;
            mKinds[cover.kind].waitingForOthers += change;
            piece.height = std::max(piece.height, cover.height + change);
        }
        piece.endAbove = static_cast<int>(mAbove.size());
    }
}

int BatchPlanner::ChooseKind() const {
    // A kind that one call can finish is never a bad choice. Failing that, start on the tallest stack.
    for (int kind = 0; kind < std::ssize(mKinds); ++kind) {
        if (mKinds[kind].unplanned > 0 && mKinds[kind].waitingForOthers == 0) return kind;
    }
    // The first unplanned piece waits for nothing, so -1 cannot win.
    const auto urgency = [](const Piece& piece) { return piece.planned || piece.waitingFor > 0 ? -1 : piece.height; };
    return std::ranges::max_element(mPieces, {}, urgency)->kind;
}

void BatchPlanner::PlanAllReady(int kind) {
    // Rising order matters: a piece released here has a higher number, so this same pass still
    // reaches it.
    for (int number = 0; number < std::ssize(mPieces); ++number) {
        Piece& piece = mPieces[number];
        if (piece.kind != kind || piece.planned || piece.waitingFor > 0) continue;
        piece.planned = true;
        --mKinds[kind].unplanned;
        mOrder.push_back(number);
        for (int i = piece.firstAbove; i < piece.endAbove; ++i) {
            Piece& cover = mPieces[mAbove[i]];
            --cover.waitingFor;
            if (cover.kind != kind) --mKinds[cover.kind].waitingForOthers;
        }
    }
}

}  // namespace Engine
