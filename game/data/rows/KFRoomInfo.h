/*
 * Holds one room's row, with its reward and experience values reachable in two ways. Each value
 * has a getter of its own, and the same values sit in a numbered list for callers that work out
 * the place at run time. ListColumns sets both, fields first and lists after.
 */
#pragma once

#include <string>

#include "game/data/NumberedColumns.h"
#include "game/data/TableRow.h"

namespace KF::Main {

/// A room: its entry, and what a game there pays by final place.
class KFRoomInfo : public TableRow<> {
public:
    const std::string& RoomName() const { return mRoomName; }
    int Price() const { return mPrice; }
    /// The level that opens the room.
    int Unlock() const { return mUnlock; }
    /// 1 local, 2 online, 3 daily challenge.
    int Mode() const { return mMode; }
    int BaseReward() const { return mBaseReward; }
    float Reward1() const { return mReward1; }
    float Reward2() const { return mReward2; }
    float Reward3() const { return mReward3; }
    float Reward4() const { return mReward4; }
    int BaseExp() const { return mBaseExp; }
    float Exp1() const { return mExp1; }
    float Exp2() const { return mExp2; }
    float Exp3() const { return mExp3; }
    float Exp4() const { return mExp4; }
    const std::string& BgColor() const { return mBgColor; }
    const std::string& FlagColor() const { return mFlagColor; }

    int RewardCount() const { return m_Reward.Count(); }
    // The id is the number in the column's name, so 3 stands for Reward3. GetRewardAt goes by
    // position in the list instead, and the two must not be mixed.
    float GetReward(int id) const { return m_Reward.Get(id); }
    float GetRewardAt(int index) const { return m_Reward.GetAt(index); }

    int ExpCount() const { return m_Exp.Count(); }
    float GetExp(int id) const { return m_Exp.Get(id); }
    float GetExpAt(int index) const { return m_Exp.GetAt(index); }

private:
    void ListColumns(RowReader& columns) override;

    // Holds copies of mReward1 to mReward4. A later change to one of those fields would not show
    // here until Fill runs again.
    NumberedColumns<float> m_Reward{"Reward"};
    NumberedColumns<float> m_Exp{"Exp"};

    std::string mRoomName;
    int mPrice = 0;
    int mUnlock = 0;
    int mMode = 0;
    int mBaseReward = 0;
    float mReward1 = 0;
    float mReward2 = 0;
    float mReward3 = 0;
    float mReward4 = 0;
    int mBaseExp = 0;
    float mExp1 = 0;
    float mExp2 = 0;
    float mExp3 = 0;
    float mExp4 = 0;
    std::string mBgColor;
    std::string mFlagColor;
};

}  // namespace KF::Main
