/*
 * Lists the fields of the player's record that are saved and keeps the mark that something has
 * changed. The mark lives outside the record, one for the whole run, so setters of nested records
 * raise the same one as setters of the player's own fields. Raising it also asks SavedRecords for
 * a write soon. The ListFields methods serve reading as well as writing.
 */
#include "game/services/player/UserData.h"

#include "engine/core/PerRun.h"
#include "engine/fields/Fields.h"
#include "game/services/SavedRecords.h"
#include "game/services/StoredNumber.h"

namespace KF::Main {
namespace {

// Nested records hold no pointer to their owner, so a flag inside UserData would be out of their
// reach.
struct UserDataChanges {
    bool dirty = false;
};

}  // namespace

bool UserData::Dirty() {
    return Engine::PerRun<UserDataChanges>().dirty;
}

void UserData::SetDirty(bool dirty) {
    Engine::PerRun<UserDataChanges>().dirty = dirty;
    // Lowering the mark schedules nothing; only a change asks for a write.
    if (dirty) SavedRecords::FlushSoon();
}

// Members are passed directly, not through Change, so listing them does not itself set Dirty.
void UserData::ItemShowAdInfo::ListFields(Engine::Fields& fields) {
    fields("mShopId", mShopId);
    StoredNumber(fields, "mCount", mCount);
}

void UserData::SubItemInfo::ListFields(Engine::Fields& fields) {
    fields("mShopId", mShopId);
    StoredNumber(fields, "mEndTime", mEndTime);
    StoredNumber(fields, "mBuyTimes", mBuyTimes);
    StoredNumber(fields, "mTryTimes", mTryTimes);
    // Saved with the end time because CheckSub needs both after a restart to tell a try-out from a
    // paid period.
    fields("mIsTry", mIsTry);
}

void UserData::NoADsInfo::ListFields(Engine::Fields& fields) {
    StoredNumber(fields, "mEndTime", mEndTime);
    StoredNumber(fields, "mCDEndTime", mCDEndTime);
    fields("mEffectiveTotalDuration", mEffectiveTotalDuration);
    fields("mGetFreeNoADsTime", mGetFreeNoADsTime);
    fields("mTriggerValue", mTriggerValue);
}

void UserData::FortuneItemInfo::ListFields(Engine::Fields& fields) {
    StoredNumber(fields, "mEndTime", mEndTime);
}

// The quoted names label the saved values, so keep their spelling even if a member is renamed.
void UserData::ListFields(Engine::Fields& fields) {
    fields("mName", mName);
    fields("mIcon", mIcon);
    fields("mIconId", mIconId);
    fields("mLevel", mLevel);
    StoredNumber(fields, "mExp", mExp);
    StoredNumber(fields, "mGold", mGold);
    fields("mLastDailyRefresh", mLastDailyRefresh);
    StoredNumber(fields, "mTodayGetBonue", mTodayGetBonue);
    StoredNumber(fields, "mFreeRouletteTime", mFreeRouletteTime);
    StoredNumber(fields, "mTodayPlayRoulette", mTodayPlayRoulette);
    fields("mTodayChallengeState", mTodayChallengeState);
    StoredNumber(fields, "mTodayChallengeRoundNum", mTodayChallengeRoundNum);
    fields("mMaxRoomId", mMaxRoomId);
    fields("mUseCardId", mUseCardId);
    fields("mUseBgId", mUseBgId);
    fields("mNewGamePlayer", mNewGamePlayer);
    fields("mRoundNum", mRoundNum);
    fields("mIsBuyShopIds", mIsBuyShopIds);
    fields("mIsShowAdItem", mIsShowAdItem);
    fields("mSubItemList", mSubItemList);
    fields("mUsedRealPersonHeads", mUsedRealPersonHeads);
    fields("mUsedRealPersonNames", mUsedRealPersonNames);
    fields("mUsedRealPersonDay", mUsedRealPersonDay);
    fields("mZedi7Resluts", mZedi7Resluts);
    fields("mIsPlayZedi7", mIsPlayZedi7);
    fields("mNoADsInfo", mNoADsInfo);
    fields("mFortuneItemArray", mFortuneItemArray);
    StoredNumber(fields, "mFortuneTotalValue", mFortuneTotalValue);
    // Writing ends here and leaves the lists untouched.
    if (!fields.IsReading()) return;
    // Lookups such as GetItemShowAdCount and GetSubItem follow each pointer without a test.
    // mNoADsInfo is not handled here because null is a valid state for it.
    std::erase(mIsShowAdItem, nullptr);
    std::erase(mSubItemList, nullptr);
    std::erase(mFortuneItemArray, nullptr);
}

}  // namespace KF::Main
