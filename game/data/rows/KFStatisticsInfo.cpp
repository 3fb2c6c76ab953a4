/*
 * Reads an analytics event's name and the limits on its counting by column name.
 */
#include "game/data/rows/KFStatisticsInfo.h"

namespace KF::Main {

void KFStatisticsInfo::ListColumns(RowReader& columns) {
    columns("EventName", mEventName);
    columns("Max", mMax);
    columns("OverMax", mOverMax);
    columns("OutOfUse", mOutOfUse);
}

}  // namespace KF::Main
