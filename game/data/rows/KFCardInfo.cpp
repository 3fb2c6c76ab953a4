/*
 * Reads a card's number, its name and then its weights, in the order of the file.
 */
#include "game/data/rows/KFCardInfo.h"

namespace KF::Main {

void KFCardInfo::ListColumns(RowReader& columns) {
    columns("Card", mCard);
    columns("Name", mName);
    // The twelve weights are all floats, so two swapped calls would still parse and quietly
    // exchange their values.
    columns("WeightA", mWeightA);
    columns("WeightB", mWeightB);
    columns("WeightC", mWeightC);
    columns("WeightD", mWeightD);
    columns("WeightE", mWeightE);
    columns("WeightF", mWeightF);
    columns("WeightG", mWeightG);
    columns("WeightH", mWeightH);
    columns("WeightI", mWeightI);
    columns("WeightJ", mWeightJ);
    columns("WeightK", mWeightK);
    columns("WeightL", mWeightL);
}

}  // namespace KF::Main
