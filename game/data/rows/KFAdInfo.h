#pragma once

#include <string>

#include "framework/platform/records/AdsType.h"
#include "game/data/TableRow.h"

namespace KF::Main {

/// A place in the game where an ad may show.
class KFAdInfo : public TableRow<> {
public:
    /// The placement as the native shell knows it.
    const std::string& PlaceId() const { return mPlaceId; }
    AdsType Type() const { return mType; }
    int Count() const { return mCount; }
    const std::string& Reward() const { return mReward; }

private:
    void ListColumns(RowReader& columns) override;

    std::string mPlaceId;
    AdsType mType{};
    int mCount = 0;
    std::string mReward;
};

}  // namespace KF::Main
