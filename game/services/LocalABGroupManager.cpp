/*
 * Restores the stored A/B record and then puts fixed group numbers over it, so the getters give
 * each player the same groups whatever was saved before. InitData has to run before OnStat, which
 * judges the absence from the restored LoginTime and then replaces it.
 */
#include "game/services/LocalABGroupManager.h"

#include "app/setting/SettingComponent.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/text/KFString.h"
#include "game/data/rows/KFShopInfo.h"
#include "game/services/StoredTime.h"

namespace KF::Main {
namespace {

constexpr char kLocalABGroupDataKey[] = "LocalABGroupData";

}  // namespace

void LocalABData::ListFields(Engine::Fields& fields) {
    fields("ABGroupTime", ABGroupTime);
    fields("ABGroup", ABGroup);
    fields("TestABSkinGroup", TestABSkinGroup);
    fields("TestABHomeGroup", TestABHomeGroup);
    fields("StatSaveTime", StatSaveTime);
    fields("LoginTime", LoginTime);
}

void LocalABGroupManager::InitData() {
    GameEntryBase::Setting->RestoreObject(kLocalABGroupDataKey, UserData);
    if (UserData.ABGroupTime == 0) {
        UserData.ABGroupTime = KFTimeUtils::CurrentTimeMillis();
        Save();
    }
    // Set after the restore, since values read from an older record would otherwise win.
    UserData.TestABSkinGroup = ABTestKey::TestAB160_3;
    UserData.ABGroup = 1;
    UserData.TestABHomeGroup = 1;
}

void LocalABGroupManager::Save() {
    GameEntryBase::Setting->SetString(kLocalABGroupDataKey, KFString::ToJson(UserData));
}

void LocalABGroupManager::OnStat() {
    // Measured before LoginTime is overwritten below; afterwards the absence would come out as
    // about zero.
    const TimeSpan absence = KFTimeUtils::CurrentNetTime() - StoredDateTime(UserData.LoginTime);
    // A LoginTime of 0 means no earlier visit, which would otherwise count as an absence since
    // 1970.
    IsLastDayGetGoodCard = UserData.LoginTime != 0 && absence.TotalDays() >= 2;
    UserData.LoginTime = KFTimeUtils::CurrentTimeMillis();
    Save();
}

const std::string& LocalABGroupManager::GetDefaultBG(const KFShopInfo& row) const {
    return row.SkinTexture();
}

const std::string& LocalABGroupManager::GetDefaultBGIcon(const KFShopInfo& row) const {
    return row.Texture();
}

}  // namespace KF::Main
