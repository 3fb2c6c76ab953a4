#pragma once

#include "game/data/TableRow.h"

namespace KF::Main {

/// A counter that missions watch.
class KFRecordInfo : public TableRow<> {
public:
    int ResetMode() const { return mResetMode; }
    int RecordType() const { return mRecordType; }
    int CalculateType() const { return mCalculateType; }

    static constexpr int kResetDaily = 1;
    /// Any other CalculateType keeps the latest amount.
    static constexpr int kCalculateSum = 1;
    static constexpr int kCalculateMaximum = 2;

private:
    void ListColumns(RowReader& columns) override;

    int mResetMode = 0;
    int mRecordType = 0;
    int mCalculateType = 0;
};

}  // namespace KF::Main
