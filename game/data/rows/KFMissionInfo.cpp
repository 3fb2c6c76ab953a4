/*
 * Reads a mission's columns in the order of the file.
 */
#include "game/data/rows/KFMissionInfo.h"

namespace KF::Main {

void KFMissionInfo::ListColumns(RowReader& columns) {
    columns("TaskType", mTaskType);
    columns("Group", mGroup);
    columns("RecordId", mRecordId);
    columns("Target", mTarget);
    // Each reward list fills a single cell, such as "1,2"; RewardCount goes by the shorter list.
    columns("RewardType", mRewardType);
    columns("RewardNum", mRewardNum);
    columns("Title", mTitle);
    columns("Des", mDes);
}

}  // namespace KF::Main
