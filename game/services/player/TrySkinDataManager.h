#pragma once

#include <cstdint>
#include <vector>

#include "framework/core/KFInstance.h"

namespace Engine {
class Fields;
}

namespace KF::Main {

class KFShopInfo;
enum class UseShopType;

struct TrySkinUserData {
    /// Try-outs taken on the day of DayTime.
    int TryCount = 0;
    int BgId = 0;
    int CardId = 0;
    int64_t DayTime = 0;

    void ListFields(Engine::Fields& fields);
};

/// Keeps the card back or table that the player is trying out, and picks the next one to offer. An id of 0 is none.
class TrySkinDataManager : public KFInstance<TrySkinDataManager> {
public:
    static constexpr char TrySkinDataKey[] = "TrySkinDataKey";

    void InitData() override;
    void Save();

    int GetCardId() const { return UserData.CardId; }
    int GetBgId() const { return UserData.BgId; }
    /// Ending a try-out tells the screens; whoever starts one does that itself.
    void SetCardId(int id);
    void SetBgId(int id);
    void AddTryCount();
    /// Ends both try-outs without telling anyone.
    void ClearAllTry();
    bool CanShowPopupWindow();

    /// The same skin until it is taken or cleared; null when the player has them all.
    const KFShopInfo* GetRandomShopInfo();
    void ClearRandomShopInfo() { mPicked = nullptr; }

    TrySkinUserData UserData;

private:
    void CheckNewDay();
    void SetTried(int& tried, int id, UseShopType tag);

    std::vector<const KFShopInfo*> mSkins;
    const KFShopInfo* mPicked = nullptr;
    bool mChanged = false;
};

}  // namespace KF::Main
