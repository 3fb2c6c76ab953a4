/*
 * Holds one card's number, name and deal weights, which callers get through const accessors after
 * a row has been parsed.
 */
#pragma once

#include <string>

#include "game/data/TableRow.h"

namespace KF::Main {

/// A card, with its weight in each of the twelve lists that bias a deal.
class KFCardInfo : public TableRow<> {
public:
    int Card() const { return mCard; }
    // Refers to the row's own string, so it is valid only as long as the row.
    const std::string& Name() const { return mName; }
    float WeightA() const { return mWeightA; }
    float WeightB() const { return mWeightB; }
    float WeightC() const { return mWeightC; }
    float WeightD() const { return mWeightD; }
    float WeightE() const { return mWeightE; }
    float WeightF() const { return mWeightF; }
    float WeightG() const { return mWeightG; }
    float WeightH() const { return mWeightH; }
    float WeightI() const { return mWeightI; }
    float WeightJ() const { return mWeightJ; }
    float WeightK() const { return mWeightK; }
    float WeightL() const { return mWeightL; }

private:
    // VisitColumns calls this once the id is read, for text and binary rows alike, so the id must
    // not be listed again.
    void ListColumns(RowReader& columns) override;

    int mCard = 0;
    std::string mName;
    // On a new row, a parse that throws at WeightC leaves A and B filled and the weights from C on
    // at 0.
    float mWeightA = 0;
    float mWeightB = 0;
    float mWeightC = 0;
    float mWeightD = 0;
    float mWeightE = 0;
    float mWeightF = 0;
    float mWeightG = 0;
    float mWeightH = 0;
    float mWeightI = 0;
    float mWeightJ = 0;
    float mWeightK = 0;
    float mWeightL = 0;
};

}  // namespace KF::Main
