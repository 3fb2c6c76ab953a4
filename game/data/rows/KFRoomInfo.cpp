/*
 * Reads a room's row by column name, then gathers the numbered rewards and experience values into
 * lists that can be looked up by number.
 */
#include "game/data/rows/KFRoomInfo.h"

namespace KF::Main {

void KFRoomInfo::ListColumns(RowReader& columns) {
    columns("RoomName", mRoomName);
    columns("Price", mPrice);
    columns("Unlock", mUnlock);
    columns("Mode", mMode);
    columns("BaseReward", mBaseReward);
    columns("Reward1", mReward1);
    columns("Reward2", mReward2);
    columns("Reward3", mReward3);
    columns("Reward4", mReward4);
    columns("BaseExp", mBaseExp);
    columns("Exp1", mExp1);
    columns("Exp2", mExp2);
    columns("Exp3", mExp3);
    columns("Exp4", mExp4);
    columns("BgColor", mBgColor);
    columns("FlagColor", mFlagColor);
    // The lists take the values as they are now, so this must follow the reads above. The 1 is the
    // number of the first column listed.
    m_Reward.Fill(1, {mReward1, mReward2, mReward3, mReward4});
    m_Exp.Fill(1, {mExp1, mExp2, mExp3, mExp4});
}

}  // namespace KF::Main
