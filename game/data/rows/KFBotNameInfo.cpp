/*
 * Reads the name, the one column that follows the id.
 */
#include "game/data/rows/KFBotNameInfo.h"

namespace KF::Main {

void KFBotNameInfo::ListColumns(RowReader& columns) {
    columns("Name", mName);
}

}  // namespace KF::Main
