/*
 * Reads the asset's name, the one column that follows the id.
 */
#include "game/data/rows/KFEntityInfo.h"

namespace KF::Main {

void KFEntityInfo::ListColumns(RowReader& columns) {
    columns("AssetName", mAssetName);
}

}  // namespace KF::Main
