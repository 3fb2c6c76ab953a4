/*
 * Reads a sound's asset, volume, type, priority and loop flag by column name.
 */
#include "game/data/rows/KFSoundInfo.h"

namespace KF::Main {

void KFSoundInfo::ListColumns(RowReader& columns) {
    columns("AssetName", mAssetName);
    columns("Volume", mVolume);
    columns("Type", mType);
    columns("Priority", mPriority);
    columns("Loop", mLoop);
}

}  // namespace KF::Main
