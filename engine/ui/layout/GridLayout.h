#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

/// Places children in cells of one size, row by row from the top left.
class GridLayout : public LayoutGroup {
public:
    void Arrange(int axis) override;
    void ListFields(Fields& fields) override;

protected:
    float ContentLength(int axis) override;

private:
    int ColumnCount() const;

    Vec2 mCellSize{100};
    Vec2 mSpacing;
    /// 0: as many as fit.
    int mColumns = 0;
};

}  // namespace Engine
