#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "game/data/TableRow.h"

namespace KF::Main {

/// A mission: the counter it watches, its target and what it pays.
class KFMissionInfo : public TableRow<> {
public:
    int TaskType() const { return mTaskType; }
    int Group() const { return mGroup; }
    int RecordId() const { return mRecordId; }
    int Target() const { return mTarget; }
    /// RewardKind values, with their amounts in RewardNum.
    const std::vector<int>& RewardType() const { return mRewardType; }
    const std::vector<int>& RewardNum() const { return mRewardNum; }
    /// The rewards that have both a kind and an amount; a kind or an amount without its partner pays nothing.
    size_t RewardCount() const { return std::min(mRewardType.size(), mRewardNum.size()); }
    const std::string& Title() const { return mTitle; }
    /// A text key; the text takes the target as {0}.
    const std::string& Des() const { return mDes; }

private:
    void ListColumns(RowReader& columns) override;

    int mTaskType = 0;
    int mGroup = 0;
    int mRecordId = 0;
    int mTarget = 0;
    std::vector<int> mRewardType;
    std::vector<int> mRewardNum;
    std::string mTitle;
    std::string mDes;
};

}  // namespace KF::Main
