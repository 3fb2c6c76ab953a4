#pragma once

#include "framework/ui/lists/GridList.h"

namespace KF {

/// A recycling grid that scrolls downwards through rows of `columnCount` items.
class UIVertical : public GridList {
public:
    UIVertical() : GridList(1) {}
};

}  // namespace KF
