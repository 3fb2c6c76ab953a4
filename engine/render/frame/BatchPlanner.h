#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// Puts the pieces of a picture in an order that looks the same and has few changes of kind (texture and material).
/// A piece must follow only the earlier ones that it overlaps.
class BatchPlanner {
public:
    void Clear();
    /// `bounds` are in clip space; kinds are counted from 0.
    void Add(const Rect& bounds, int kind);
    /// The pieces' numbers, in the order to draw them.
    std::span<const int> Plan();

private:
    struct Piece {
        int kind = 0;
        /// The later pieces that overlap it, as a run of mAbove.
        int firstAbove = 0;
        int endAbove = 0;
        /// The earlier pieces that it overlaps and that are not planned yet.
        int waitingFor = 0;
        /// The most changes of kind in any stack that rests on it.
        int height = 0;
        bool planned = false;
    };

    struct Kind {
        int unplanned = 0;
        /// How often its pieces wait for one of another kind.
        int waitingForOthers = 0;
    };

    void FindOverlaps();
    int ChooseKind() const;
    void PlanAllReady(int kind);

    std::vector<Piece> mPieces;
    /// Each piece's bounds as four 15-bit lanes, so that one subtraction compares all four sides.
    std::vector<uint64_t> mLowSides;
    std::vector<uint64_t> mHighSides;
    std::vector<int> mAbove;
    std::vector<Kind> mKinds;
    std::vector<int> mOrder;
};

}  // namespace Engine
