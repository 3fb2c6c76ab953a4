/*
 * Lists one column, the name, for whichever reader is passed in.
 */
#include "game/data/rows/KFRealPersonInfo.h"

namespace KF::Main {

void KFRealPersonInfo::ListColumns(RowReader& columns) {
    columns("Name", mName);
}

}  // namespace KF::Main
