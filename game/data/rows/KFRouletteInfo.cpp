/*
 * Reads a wheel sector's reward and weight by column name.
 */
#include "game/data/rows/KFRouletteInfo.h"

namespace KF::Main {

void KFRouletteInfo::ListColumns(RowReader& columns) {
    columns("Reward", mReward);
    columns("Weight", mWeight);
}

}  // namespace KF::Main
