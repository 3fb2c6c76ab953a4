/*
 * Takes in the remote configuration and reports the player's groups, gold and level to analytics.
 * The configuration may arrive before the preload has ended, so a routine waits for GFInitFinish
 * before DoInitFirebase sends anything on. Flags and the last gold band are kept in the settings,
 * which stops events and unchanged values from being sent again in later runs.
 */
#include <algorithm>
#include <array>

#include "app/setting/SettingComponent.h"
#include "framework/core/KFDebug.h"
#include "framework/core/KFNotification.h"
#include "framework/platform/AnalyticsBase.h"
#include "framework/platform/bridge/PlatformInterface.h"
#include "game/Constant.h"
#include "game/data/SettingKey.h"
#include "game/data/rows/KFShopInfo.h"
#include "game/platform/PlatformComponent.h"
#include "game/platform/RemoteKey.h"
#include "game/services/LocalABGroupManager.h"
#include "game/services/StatisticsService.h"
#include "game/shell/GameEntry.h"

namespace KF::Main {
namespace {

/// An amount on a boundary belongs to the lower band.
std::string GoldBandOf(int64_t gold) {
    constexpr std::array<int64_t, 26> mUserGoldList = {0,       30000,   60000,   90000,   120000,  150000,  200000,
                                                       250000,  300000,  350000,  400000,  500000,  600000,  750000,
                                                       900000,  1050000, 1200000, 1350000, 1500000, 1650000, 1800000,
                                                       1950000, 2100000, 3000000, 4000000, 5000000};
    // Covers negative amounts, which belong to no band.
    if (gold < mUserGoldList.front()) return "NO KEY";
    // Finds the first boundary that is not below the amount: 30000 gives "0_30000" and 30001 gives
    // "30000_60000". The search skips the first entry so that `top - 1` exists even for 0. Above
    // 5000000 there is no such boundary, hence the open band.
    const auto top = std::lower_bound(mUserGoldList.begin() + 1, mUserGoldList.end(), gold);
    if (top == mUserGoldList.end()) return fmt::format("UserCoins:>={}", mUserGoldList.back());
    return fmt::format("UserCoins:{}_{}", *(top - 1), *top);
}

/// True only the first time an installation asks about that flag.
bool RaiseSettingFlag(const std::string& key) {
    auto& settings = *GameEntry::Setting;
    if (settings.GetBool(key, false)) return false;
    // Asking uses the flag up, so call this only when the report is really due.
    settings.SetBool(key, true);
    return true;
}

}  // namespace

void PlatformComponent::FireBaseRemoteConfigData(const std::string& dataStr) {
    // The base gets the data first, since DoInitFirebase reads its values through GetConfigInt.
    PlatformComponentBase::FireBaseRemoteConfigData(dataStr);
    InitFirebaseData(dataStr);
}

void PlatformComponent::InitFirebaseData(const std::string& /*json*/) {
    ABInitFinish = true;
    StartRoutine(InitFirebaseAfterPreload());
}

// Looks once a second, so the start can lag the end of the preload by about that much. If the
// preload is already over, there is no wait.
Engine::Routine PlatformComponent::InitFirebaseAfterPreload() {
    while (!GFInitFinish) co_await Engine::Seconds(1);
    DoInitFirebase();
}

void PlatformComponent::DoInitFirebase() {
    StatisticsService& statistics = StatisticsService::Instance();
    // The group is set before the notifications and the event below go out.
    statistics.SetABGroup(GetConfigInt(RemoteKey::kChallengeGroup));
    LocalABGroupManager::Instance().SaveInit();
    KFNotification::Push(this, Notification::EventId_AB, Notification::RefreshAB);
    KFNotification::Push(this, Notification::EventId_Shop, Notification::Shop_UseItem,
                         static_cast<int>(UseShopType::Bg));
    KFNotification::Push(this, Notification::EventId_Shop, Notification::Shop_Update);

    const std::string bannerGroup = fmt::format("Game_ShowBanner_int_{}", GetConfigInt(RemoteKey::kShowGameBanner));
    // The event is sent once for an installation, the user property below on every run through
    // here.
    if (RaiseSettingFlag(SettingKey::kBannerGroupReported)) {
        statistics.SetParam("kf_group", bannerGroup);
        statistics.OnEvent("Abtest");
    }
    OnEventUserProperty("ABtestName", bannerGroup);
}

std::string PlatformComponent::NetWorkStateName() const {
    constexpr std::array kNamesFromNone = {"None", "No", "Wifi", "Mobile", "AloneAPPNotNet"};
    // The state's values start at -1, so -1 gives "None" and 1 gives "Wifi". A value outside -1 to
    // 3 makes `at` throw.
    return kNamesFromNone.at(static_cast<int>(EnumNetWorkState) + 1);
}

void PlatformComponent::StatOpenAppTime() {
    Platform().StatOpenAppTime("LoadingTime", NetWorkStateName());
}

void PlatformComponent::AnalyticsGoldEvent(int64_t gold) {
    constexpr char kLastBandKey[] = "AnalyticsGoldUserProperty";
    const std::string band = GoldBandOf(gold);
    auto& settings = *GameEntry::Setting;
    // Going from 31000 to 59000 stays within one band and sends nothing; 61000 is a new band and
    // is sent.
    if (settings.GetString(kLastBandKey, "") == band) return;
    settings.SetString(kLastBandKey, band);
    KFDebug::Log("AnalyticsGold key UserCoins value " + band);
    GameEntry::Analytics->OnEventUserProperty("UserCoins", band);
}

void PlatformComponent::AnalyticsLevel(int level) {
    constexpr int kLastOfEveryLevel = 20;
    const std::string name = fmt::format("UserLevel:{}", level);
    GameEntry::Analytics->OnEventUserProperty("UserLevel", name);
    // The name doubles as the settings key, so each level is counted once. Up to 20 every level
    // sends the event, after that the even ones: 21 does not, 22 does. The flag is raised before
    // the parity is looked at, so skipped levels are marked too.
    if (!RaiseSettingFlag(name) || (level > kLastOfEveryLevel && level % 2 != 0)) return;
    StatisticsService::Instance().SetParam("value", std::to_string(level));
    StatisticsService::Instance().OnEvent("User_level");
}

}  // namespace KF::Main
