#pragma once

#include <string>

#include "game/data/TableRow.h"

namespace KF::Main {

/// An analytics event.
class KFStatisticsInfo : public TableRow<> {
public:
    const std::string& EventName() const { return mEventName; }
    /// How far the event is counted; 0 sends it uncounted.
    int Max() const { return mMax; }
    /// Above 0, it is still sent once the count is full.
    int OverMax() const { return mOverMax; }
    int OutOfUse() const { return mOutOfUse; }

private:
    void ListColumns(RowReader& columns) override;

    std::string mEventName;
    int mMax = 0;
    int mOverMax = 0;
    int mOutOfUse = 0;
};

}  // namespace KF::Main
