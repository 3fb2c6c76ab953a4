#pragma once

#include "game/data/NumberedColumns.h"
#include "game/data/TableRow.h"

namespace KF::Main {

/// A player level: the way to the next, and the gold of the day's five bonuses.
class KFLevelInfo : public TableRow<> {
public:
    /// 0 on the top level.
    int Exp() const { return mExp; }
    int Bonus1() const { return mBonus1; }
    int Bonus2() const { return mBonus2; }
    int Bonus3() const { return mBonus3; }
    int Bonus4() const { return mBonus4; }
    int Bonus5() const { return mBonus5; }

    int BonusCount() const { return m_Bonus.Count(); }
    int GetBonus(int id) const { return m_Bonus.Get(id); }
    int GetBonusAt(int index) const { return m_Bonus.GetAt(index); }

private:
    void ListColumns(RowReader& columns) override;

    NumberedColumns<int> m_Bonus{"Bonus"};

    int mExp = 0;
    int mBonus1 = 0;
    int mBonus2 = 0;
    int mBonus3 = 0;
    int mBonus4 = 0;
    int mBonus5 = 0;
};

}  // namespace KF::Main
