#pragma once

#include "framework/ui/lists/GridList.h"

namespace KF {

/// A recycling grid that scrolls to the right through columns of `rowCount` items.
class UIHorizontal : public GridList {
public:
    UIHorizontal() : GridList(0) {}
};

}  // namespace KF
