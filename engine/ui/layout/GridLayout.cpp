/*
 * Arranges children in equal cells, one axis per call. Both axes and the content length rely on
 * ColumnCount, which reads the width of the room unless mColumns is set, so the width has to be
 * settled before the rows are.
 */
#include "engine/ui/layout/GridLayout.h"

#include <algorithm>

#include "engine/fields/Fields.h"

namespace Engine {

ENGINE_COMPONENT(GridLayout);

void GridLayout::Arrange(int axis) {
    const int columns = ColumnCount();
    const float start = AlignedStart(axis, ContentLength(axis));
    int index = 0;
    for (Node* child : Members()) {
        // With 3 columns, index 4 gets column 1 and row 1.
        const int line = axis == 0 ? index % columns : index / columns;
        Place(*child, axis, start + static_cast<float>(line) * (mCellSize + mSpacing)[axis], mCellSize[axis]);
        ++index;
    }
}

void GridLayout::ListFields(Fields& fields) {
    LayoutGroup::ListFields(fields);
    fields("cellSize", mCellSize);
    fields("spacing", mSpacing);
    fields("columns", mColumns);
}

float GridLayout::ContentLength(int axis) {
    const int count = static_cast<int>(Members().size());
    const int columns = ColumnCount();
    // Rows round up: 7 children in 3 columns make 3.
    const int lines = axis == 0 ? std::min(count, columns) : (count + columns - 1) / columns;
    return lines == 0 ? 0 : static_cast<float>(lines) * (mCellSize + mSpacing)[axis] - mSpacing[axis];
}

int GridLayout::ColumnCount() const {
    if (mColumns > 0) return mColumns;
    const float pitch = std::max(mCellSize.x + mSpacing.x, 1.0f);
    // The last column needs no spacing after it, so one is added to the room: 320 wide, with cells
    // of 100 and spacing of 10, gives 330 / 110 = 3. The 0.01 absorbs rounding.
    return std::max(1, static_cast<int>((Room(0) + mSpacing.x + 0.01f) / pitch));
}

}  // namespace Engine
