#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/KFInstance.h"
#include "game/services/player/UserData.h"

namespace KF {
class KFEventArgs;
}

namespace KF::Main {

class KFRoomInfo;
class KFShopInfo;

/// Which offer a try-out came from. Each has its own length in the remote configuration.
enum class TryFormType { CY_TryRecordCard = 0, SP_TryRecordCard = 1 };

/// The remote configuration's lengths of the ad-free period, in seconds; 0 stands for the default.
struct CloseADData {
    int CloseAD_time = 0;
    int CloseAD_Add_time = 0;
    int CloseAD_CD_time = 0;

    void ListFields(Engine::Fields& fields);
};

/// Who a computer player appears to be in an online game.
struct RealPersonsInfo {
    std::string Name;
    std::string Head;
};

/// Owns the player's record and every rule that changes it. It needs the data tables, so nothing may use it before the
/// preload has ended.
class PlayerService : public KFInstance<PlayerService> {
public:
    static constexpr bool HidePlayerIcon = true;
    static constexpr int CLOSEAD_TIME = 300;
    static constexpr int CLOSEAD_ADD_TIME = 300;
    static constexpr int CLOSEAD_CD_TIME = 300;
    /// Claims of free gold a day.
    static constexpr int kDailyBonusCount = 5;
    /// Spins of the wheel a day.
    static constexpr int kDailySpinCount = 10;

    void InitData() override;
    /// Does nothing unless the record has changed.
    void Save();
    void OnPause(bool pause);
    void OnQuit();
    /// Resets the day's counters, missions and fortune when the date (UTC+8) has changed.
    void CheckRefreshDaily();

    /// A negative `num` debits whatever the balance, so ask CheckGold first. `bonus` adds the missions' share.
    void AddGold(int num, bool bonus, bool refreshGold);
    void AddExp(int num, bool refreshLevel, bool bonus);
    /// Turns experience into levels, and opens the level-up screen when there are any.
    void RefreshLevel(bool forcePush);
    bool CheckGold(int num, bool showTip) const;
    /// Step 0 to 4 of the daily bonus at the player's level.
    int GetBonusGold(int index) const;
    /// "9999", "12.3K", "1.2M"
    static std::string ToBigNumberString(int64_t num);
    int GetRoundNumPerGame(bool canOverride) const;
    /// Rank 0 is the first place.
    static float GetRoomRewardByRank(const KFRoomInfo& info, int rank);
    static float GetRoomExpByRank(const KFRoomInfo& info, int rank);

    // The shop
    /// Free, bought, or unlocked by ads.
    bool Owns(const KFShopInfo& info) const;
    bool IsInUse(const KFShopInfo& info) const;
    /// A skin that the player owns is not sold again.
    void BuyShopItem(int shopId);
    void BuyShopItemBuyNew(const KFShopInfo& info);
    void OnBuySuccess(const KFShopInfo& info);
    /// No value until the store has reported one.
    std::optional<std::string> GetShopPrice(int shopId) const;
    void UseShopItem(int shopId);
    /// True when the item is now unlocked.
    bool AddItemShowAdCount(const KFShopInfo& shopInfo, int count);
    int GetItemShowAdCount(int shopId) const;
    int GetInitUseCardId() const;
    int GetInitUseBgId() const;
    /// Takes over what the store says the player owns.
    void ResumptionOfpurchase();

    // Subscriptions and their try-outs
    /// Never null: the first question about an id makes its entry.
    std::shared_ptr<UserData::SubItemInfo> GetSubItem(int shopId);
    /// True while a try-out runs or the store reports the subscription. A bought end time is only for show.
    bool CheckSub(int id);
    bool CheckSub(UserData::SubItemInfo& item);
    /// Milliseconds; negative once it is over.
    int64_t GetSubLeftTime(const UserData::SubItemInfo& item) const;
    /// "3D 5H", "5H" or "Enable"; no value when it is over.
    std::optional<std::string> GetSubTime(const UserData::SubItemInfo& item);
    void OnBuySub(int shopId);
    void OnTryRecord(int shopId, TryFormType tryFormType);
    /// How long a try-out from that offer lasts, in milliseconds.
    static int64_t GetTryLength(TryFormType tryFormType);
    void ResetBuyTime();

    // The ad-free period. Lengths are in seconds.
    const std::optional<CloseADData>& GetCloseADData();
    int GetCloseAD_time();
    int GetCloseAD_Add_time();
    int GetCloseAD_CD_time();
    /// Never null.
    std::shared_ptr<UserData::NoADsInfo> GetAddNoADs();
    /// Opens a period, or extends it.
    void AddNoADs(bool isOpen);
    void OpenNoADsCD();
    /// True when today's free period is spent.
    bool IsGetFreeNoADs();
    void SetFreeNoADs();

    /// Three opponents, as far as possible ones not met today. The next call refills the same list.
    const std::vector<RealPersonsInfo>& GetCanUseRealPersons();

    // The dice game and the fortune slots
    void AddZedi7Result(int ret);
    /// The last seven, newest first.
    const std::vector<int>& GetZedi7Results() const { return Data.Zedi7Resluts(); }
    void PlayFirstZedi7();
    /// Always four slots.
    const std::vector<std::shared_ptr<UserData::FortuneItemInfo>>& GetFortuneItemArray();
    int GetFortuneTotalValue() const { return Data.FortuneTotalValue(); }
    void SetFortuneItem(int idx, int value, int64_t time);
    void ResetFortune();

    UserData Data;
    /// Shop ids that are not offered as try-outs.
    std::vector<int> HaveObtaineds;

private:
    void Init();
    void LoadRecord();
    void StoreRecord();
    void OnNotification(const KFEventArgs& e);

    void InitShop();
    void PayInStore(const KFShopInfo& info);
    static void ShowShopReward(int id, int num);

    int CloseADSeconds(int CloseADData::*length, int fallback);
    void ForgetUsedPersons(size_t headCount, size_t nameCount);

    std::vector<std::string> mCanUseRealPersonHeads;
    std::vector<std::string> mTempCanUseRealPersonHeads;
    std::vector<std::string> mCanUseRealPersonNames;
    std::vector<std::string> mTempCanUseRealPersonNames;
    std::vector<RealPersonsInfo> mUseRealPersons;
    std::optional<CloseADData> mCloseADData;
};

}  // namespace KF::Main
