/*
 * Reads a level's columns, then groups its bonuses for lookup by number or index.
 */
#include "game/data/rows/KFLevelInfo.h"

namespace KF::Main {

void KFLevelInfo::ListColumns(RowReader& columns) {
    columns("Exp", mExp);
    columns("Bonus1", mBonus1);
    columns("Bonus2", mBonus2);
    columns("Bonus3", mBonus3);
    columns("Bonus4", mBonus4);
    columns("Bonus5", mBonus5);
    // Fill receives copies, so it must follow the reads. GetBonus(1) and GetBonusAt(0) both give
    // mBonus1.
    m_Bonus.Fill(1, {mBonus1, mBonus2, mBonus3, mBonus4, mBonus5});
}

}  // namespace KF::Main
