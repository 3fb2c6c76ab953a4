/*
 * Lists the ad columns; the text and binary readers match them by position, so the calls must keep
 * the file's order.
 */
#include "game/data/rows/KFAdInfo.h"

namespace KF::Main {

void KFAdInfo::ListColumns(RowReader& columns) {
    columns("PlaceId", mPlaceId);
    columns("Type", mType);
    columns("Count", mCount);
    columns("Reward", mReward);
}

}  // namespace KF::Main
