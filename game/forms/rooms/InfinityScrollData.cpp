/*
 * Does the wrap-around arithmetic for a ring of slots; when the ring has no length, PosCell and
 * Repeat return 0 rather than divide.
 */
#include "game/forms/rooms/InfinityScrollData.h"

#include <cmath>

#include "engine/fields/Fields.h"

namespace KF::Main {

void InfinityScrollData::ListFields(Engine::Fields& fields) {
    fields("m_Position", m_Position);
    fields("VisibleLength", VisibleLength);
    fields("CellSize", CellSize);
    fields("CellCount", CellCount);
}

// Rounds to the nearest slot, then wraps: with five cells of 300, -400 gives -1 and so slot 4.
int InfinityScrollData::PosCell(float pos) const {
    if (Length() == 0) return 0;
    const int cell = static_cast<int>(std::floor(pos / CellSize + 0.5f)) % CellCount;
    return cell < 0 ? cell + CellCount : cell;
}

// With five cells of 300 at position 0, slot 4 is 1200 ahead, which becomes -300.
float InfinityScrollData::CellOffset(int index) const {
    const float ahead = Repeat(CellSize * static_cast<float>(index) - m_Position);
    return ahead > Length() / 2 ? ahead - Length() : ahead;
}

float InfinityScrollData::Repeat(float position) const {
    const float length = Length();
    if (length == 0) return 0;
    const float wrapped = position - std::floor(position / length) * length;
    // Rounding can carry a position next to the seam over either end.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

}  // namespace KF::Main
