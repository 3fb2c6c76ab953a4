/*
 * Stores which skins are being tried and how many try-outs were taken today, and draws the next
 * skin to offer. InitData has to run first, as it restores the record and fills the list that
 * picks come from. Later changes set mChanged and call Save, which writes only when that flag is
 * up. A pick stays the same until a try-out is counted or all are cleared.
 */
#include "game/services/player/TrySkinDataManager.h"

#include <algorithm>

#include "app/setting/SettingComponent.h"
#include "engine/core/Random.h"
#include "engine/fields/Fields.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/KFNotification.h"
#include "game/Constant.h"
#include "game/data/Tables.h"
#include "game/data/rows/KFShopInfo.h"
#include "game/services/StoredNumber.h"
#include "game/services/StoredTime.h"
#include "game/services/player/PlayerService.h"

namespace KF::Main {

void TrySkinUserData::ListFields(Engine::Fields& fields) {
    StoredNumber(fields, "TryCount", TryCount);
    fields("BgId", BgId);
    fields("CardId", CardId);
    fields("DayTime", DayTime);
}

void TrySkinDataManager::InitData() {
    GameEntryBase::Setting->RestoreObject(TrySkinDataKey, UserData);
    // A skin that the table does not list under its tag cannot stay on trial, so its id becomes 0.
    if (!KFShopInfo::Exists(UserData.CardId, UseShopType::Card)) UserData.CardId = 0;
    if (!KFShopInfo::Exists(UserData.BgId, UseShopType::Bg)) UserData.BgId = 0;
    CheckNewDay();
    for (const KFShopInfo* row : AllRows<KFShopInfo>()) {
        if (row->IsSkin()) mSkins.push_back(row);
    }
}

void TrySkinDataManager::Save() {
    // Reads and lowers the flag in one step, so a second call without a new change writes nothing.
    if (std::exchange(mChanged, false)) GameEntryBase::Setting->SetObject(TrySkinDataKey, UserData);
}

// Only the count belongs to the day; skins on trial stay on trial past midnight.
void TrySkinDataManager::CheckNewDay() {
    if (IsStoredTimeToday(UserData.DayTime)) return;
    UserData.TryCount = 0;
    UserData.DayTime = KFTimeUtils::CurrentTimeMillis();
    mChanged = true;
    Save();
}

void TrySkinDataManager::SetCardId(int id) {
    SetTried(UserData.CardId, id, UseShopType::Card);
}

void TrySkinDataManager::SetBgId(int id) {
    SetTried(UserData.BgId, id, UseShopType::Bg);
}

void TrySkinDataManager::SetTried(int& tried, int id, UseShopType tag) {
    // Setting the same id again neither writes nor notifies, so ending a try-out twice is
    // announced once.
    if (tried == id) return;
    tried = id;
    mChanged = true;
    if (id == 0) {
        KFNotification::Push(this, Notification::EventId_Shop, Notification::Shop_UseItem, static_cast<int>(tag));
        KFNotification::Push(this, Notification::EventId_Shop, Notification::Shop_Update);
    }
    Save();
}

void TrySkinDataManager::AddTryCount() {
    ++UserData.TryCount;
    mChanged = true;
    ClearRandomShopInfo();
    Save();
}

void TrySkinDataManager::ClearAllTry() {
    // Has to be tested before the ids are zeroed; with no try-out running, Save then has nothing
    // new to write.
    if (UserData.CardId != 0 || UserData.BgId != 0) mChanged = true;
    UserData.CardId = 0;
    UserData.BgId = 0;
    ClearRandomShopInfo();
    Save();
}

bool TrySkinDataManager::CanShowPopupWindow() {
    // Also run here so that a session lasting past midnight starts a new count.
    CheckNewDay();
    return UserData.BgId == 0 && UserData.CardId == 0;
}

const KFShopInfo* TrySkinDataManager::GetRandomShopInfo() {
    if (mPicked) return mPicked;
    const std::vector<int>& obtained = PlayerService::Instance().HaveObtaineds;
    // Obtained skins leave the list for good, so later draws search fewer. If none remain, the
    // pick stays null.
    std::erase_if(mSkins, [&](const KFShopInfo* skin) { return std::ranges::count(obtained, skin->Id()) > 0; });
    if (!mSkins.empty()) mPicked = mSkins[Engine::Random::Game().Range(0, static_cast<int>(mSkins.size()))];
    return mPicked;
}

}  // namespace KF::Main
