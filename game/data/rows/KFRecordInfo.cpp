/*
 * Reads a counter's three integer codes in file order and stores them without a range check.
 */
#include "game/data/rows/KFRecordInfo.h"

namespace KF::Main {

void KFRecordInfo::ListColumns(RowReader& columns) {
    columns("ResetMode", mResetMode);
    columns("RecordType", mRecordType);
    columns("CalculateType", mCalculateType);
}

}  // namespace KF::Main
