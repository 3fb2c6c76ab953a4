#pragma once

#include "game/data/TableRow.h"

namespace KF::Main {

/// A sector of the wheel.
class KFRouletteInfo : public TableRow<> {
public:
    int Reward() const { return mReward; }
    int Weight() const { return mWeight; }

private:
    void ListColumns(RowReader& columns) override;

    int mReward = 0;
    int mWeight = 0;
};

}  // namespace KF::Main
