#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class Fields;
}

namespace KF::Main {

/// The values of UserData::TodayChallengeState.
struct TodayChallengeState {
    /// A new day, on which the challenge has not been opened yet.
    static constexpr int TodayChallengeStateRefresh = 0;
    static constexpr int TodayChallengeStateFree = 1;
    static constexpr int TodayChallengeStateNotFree = 2;
    static constexpr int TodayChallengeStateWin = 3;
};

/// Everything that is kept of the player. Times are milliseconds since 1970. Nothing in it, lists and nested records
/// included, can change without setting Dirty, and a change reaches the disk within a second.
class UserData {
public:
    /// The ads watched towards one shop item.
    class ItemShowAdInfo {
    public:
        ItemShowAdInfo() = default;
        explicit ItemShowAdInfo(int shopId) : mShopId(shopId) {}
        void ListFields(Engine::Fields& fields);

        int ShopId() const { return mShopId; }
        void SetShopId(int value) { Change(mShopId) = value; }
        int Count() const { return mCount; }
        void SetCount(int value) { Change(mCount) = value; }

    private:
        int mShopId = 0;
        int mCount = 0;
    };

    /// One subscription, or its try-out.
    class SubItemInfo {
    public:
        SubItemInfo() = default;
        explicit SubItemInfo(int shopId) { SetShopId(shopId); }
        void ListFields(Engine::Fields& fields);

        int ShopId() const { return mShopId; }
        void SetShopId(int value) { Change(mShopId) = value; }
        int64_t EndTime() const { return mEndTime; }
        void SetEndTime(int64_t value) { Change(mEndTime) = value; }
        int BuyTimes() const { return mBuyTimes; }
        void SetBuyTimes(int value) { Change(mBuyTimes) = value; }
        int TryTimes() const { return mTryTimes; }
        void SetTryTimes(int value) { Change(mTryTimes) = value; }
        bool IsTry() const { return mIsTry; }
        void SetIsTry(bool value) { Change(mIsTry) = value; }

    private:
        int mShopId = 0;
        int64_t mEndTime = 0;
        int mBuyTimes = 0;
        int mTryTimes = 0;
        bool mIsTry = false;
    };

    /// The ad-free period.
    class NoADsInfo {
    public:
        void ListFields(Engine::Fields& fields);

        int64_t EndTime() const { return mEndTime; }
        void SetEndTime(int64_t value) { Change(mEndTime) = value; }
        /// The end of the offer's cool-down. Its date also marks the day whose free period is spent.
        int64_t CDEndTime() const { return mCDEndTime; }
        void SetCDEndTime(int64_t value) { Change(mCDEndTime) = value; }
        /// The period's length when it was last opened or extended.
        double EffectiveTotalDuration() const { return mEffectiveTotalDuration; }
        void SetEffectiveTotalDuration(double value) { Change(mEffectiveTotalDuration) = value; }
        /// The time left below which an extension is offered.
        int TriggerValue() const { return mTriggerValue; }
        void SetTriggerValue(int value) { Change(mTriggerValue) = value; }

    private:
        int64_t mEndTime = 0;
        int64_t mCDEndTime = 0;
        double mEffectiveTotalDuration = 0;
        int64_t mGetFreeNoADsTime = 0;
        int mTriggerValue = 0;
    };

    /// One fortune slot.
    class FortuneItemInfo {
    public:
        void ListFields(Engine::Fields& fields);

        /// The end of the cool-down; 0 while the slot is unused today.
        int64_t EndTime() const { return mEndTime; }
        void SetEndTime(int64_t value) { Change(mEndTime) = value; }

    private:
        int64_t mEndTime = 0;
    };

    static bool Dirty();
    static void SetDirty(bool dirty);

    void ListFields(Engine::Fields& fields);

    const std::string& Name() const { return mName; }
    void SetName(std::string value) { Change(mName) = std::move(value); }
    /// The name, or what stands for it until the player has one.
    std::string ShownName() const { return mName.empty() ? "Player" : mName; }
    /// The address of a remote head picture.
    const std::string& Icon() const { return mIcon; }
    void SetIcon(std::string value) { Change(mIcon) = std::move(value); }
    int IconId() const { return mIconId; }
    void SetIconId(int value) { Change(mIconId) = value; }
    int Level() const { return mLevel; }
    void SetLevel(int value) { Change(mLevel) = value; }
    /// Counted from the start of the current level.
    int Exp() const { return mExp; }
    void SetExp(int value) { Change(mExp) = value; }
    int64_t Gold() const { return mGold; }
    void SetGold(int64_t value) { Change(mGold) = value; }
    int64_t LastDailyRefresh() const { return mLastDailyRefresh; }
    void SetLastDailyRefresh(int64_t value) { Change(mLastDailyRefresh) = value; }
    int TodayGetBonue() const { return mTodayGetBonue; }
    void SetTodayGetBonue(int value) { Change(mTodayGetBonue) = value; }
    /// When the next spin is free.
    int64_t FreeRouletteTime() const { return mFreeRouletteTime; }
    void SetFreeRouletteTime(int64_t value) { Change(mFreeRouletteTime) = value; }
    int TodayPlayRoulette() const { return mTodayPlayRoulette; }
    void SetTodayPlayRoulette(int value) { Change(mTodayPlayRoulette) = value; }
    int TodayChallengeState() const { return mTodayChallengeState; }
    void SetTodayChallengeState(int value) { Change(mTodayChallengeState) = value; }
    int TodayChallengeRoundNum() const { return mTodayChallengeRoundNum; }
    void SetTodayChallengeRoundNum(int value) { Change(mTodayChallengeRoundNum) = value; }
    int MaxRoomId() const { return mMaxRoomId; }
    void SetMaxRoomId(int value) { Change(mMaxRoomId) = value; }
    int UseCardId() const { return mUseCardId; }
    void SetUseCardId(int value) { Change(mUseCardId) = value; }
    int UseBgId() const { return mUseBgId; }
    void SetUseBgId(int value) { Change(mUseBgId) = value; }
    /// True from the record's creation to its first deal or the next start.
    bool NewGamePlayer() const { return mNewGamePlayer; }
    void SetNewGamePlayer(bool value) { Change(mNewGamePlayer) = value; }
    /// Deals a game; 0 until the player chooses.
    int RoundNum() const { return mRoundNum; }
    void SetRoundNum(int value) { Change(mRoundNum) = value; }
    const std::vector<int>& IsBuyShopIds() const { return mIsBuyShopIds; }
    void SetIsBuyShopIds(std::vector<int> value) { Change(mIsBuyShopIds) = std::move(value); }
    const std::vector<std::shared_ptr<ItemShowAdInfo>>& IsShowAdItem() const { return mIsShowAdItem; }
    void SetIsShowAdItem(std::vector<std::shared_ptr<ItemShowAdInfo>> value) {
        Change(mIsShowAdItem) = std::move(value);
    }
    const std::vector<std::shared_ptr<SubItemInfo>>& SubItemList() const { return mSubItemList; }
    void SetSubItemList(std::vector<std::shared_ptr<SubItemInfo>> value) { Change(mSubItemList) = std::move(value); }
    const std::vector<std::string>& UsedRealPersonHeads() const { return mUsedRealPersonHeads; }
    void SetUsedRealPersonHeads(std::vector<std::string> value) { Change(mUsedRealPersonHeads) = std::move(value); }
    const std::vector<std::string>& UsedRealPersonNames() const { return mUsedRealPersonNames; }
    void SetUsedRealPersonNames(std::vector<std::string> value) { Change(mUsedRealPersonNames) = std::move(value); }
    int64_t UsedRealPersonDay() const { return mUsedRealPersonDay; }
    void SetUsedRealPersonDay(int64_t value) { Change(mUsedRealPersonDay) = value; }
    const std::vector<int>& Zedi7Resluts() const { return mZedi7Resluts; }
    void SetZedi7Resluts(std::vector<int> value) { Change(mZedi7Resluts) = std::move(value); }
    bool IsPlayZedi7() const { return mIsPlayZedi7; }
    void SetIsPlayZedi7(bool value) { Change(mIsPlayZedi7) = value; }
    /// Null until PlayerService::GetAddNoADs makes it.
    const std::shared_ptr<NoADsInfo>& NoADs() const { return mNoADsInfo; }
    void SetNoADs(std::shared_ptr<NoADsInfo> value) { Change(mNoADsInfo) = std::move(value); }
    const std::vector<std::shared_ptr<FortuneItemInfo>>& FortuneItemArray() const { return mFortuneItemArray; }
    void SetFortuneItemArray(std::vector<std::shared_ptr<FortuneItemInfo>> value) {
        Change(mFortuneItemArray) = std::move(value);
    }
    int FortuneTotalValue() const { return mFortuneTotalValue; }
    void SetFortuneTotalValue(int value) { Change(mFortuneTotalValue) = value; }

    // For changing a list in place. Each sets Dirty, so the reference is not to be kept.
    std::vector<int>& EditIsBuyShopIds() { return Change(mIsBuyShopIds); }
    std::vector<std::shared_ptr<ItemShowAdInfo>>& EditIsShowAdItem() { return Change(mIsShowAdItem); }
    std::vector<std::shared_ptr<SubItemInfo>>& EditSubItemList() { return Change(mSubItemList); }
    std::vector<std::string>& EditUsedRealPersonHeads() { return Change(mUsedRealPersonHeads); }
    std::vector<std::string>& EditUsedRealPersonNames() { return Change(mUsedRealPersonNames); }
    std::vector<int>& EditZedi7Resluts() { return Change(mZedi7Resluts); }
    std::vector<std::shared_ptr<FortuneItemInfo>>& EditFortuneItemArray() { return Change(mFortuneItemArray); }

private:
    template <class T>
    static T& Change(T& member) {
        SetDirty(true);
        return member;
    }

    std::string mName;
    std::string mIcon;
    int mIconId = 0;
    int mLevel = 0;
    int mExp = 0;
    int64_t mGold = 0;
    int64_t mLastDailyRefresh = 0;
    int mTodayGetBonue = 0;
    int64_t mFreeRouletteTime = 0;
    int mTodayPlayRoulette = 0;
    int mTodayChallengeState = 0;
    int mTodayChallengeRoundNum = 0;
    int mMaxRoomId = 0;
    int mUseCardId = 0;
    int mUseBgId = 0;
    bool mNewGamePlayer = false;
    int mRoundNum = 0;
    std::vector<int> mIsBuyShopIds;
    std::vector<std::shared_ptr<ItemShowAdInfo>> mIsShowAdItem;
    std::vector<std::shared_ptr<SubItemInfo>> mSubItemList;
    std::vector<std::string> mUsedRealPersonHeads;
    std::vector<std::string> mUsedRealPersonNames;
    int64_t mUsedRealPersonDay = 0;
    std::vector<int> mZedi7Resluts;
    bool mIsPlayZedi7 = false;
    std::shared_ptr<NoADsInfo> mNoADsInfo;
    std::vector<std::shared_ptr<FortuneItemInfo>> mFortuneItemArray;
    int mFortuneTotalValue = 0;
};

}  // namespace KF::Main
