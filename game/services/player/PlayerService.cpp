/*
 * Loads the player's record, applies the rules for gold, experience and levels, and resets what
 * lasts one day. Init has a fixed order: the record is loaded before anything reads it and joined
 * to the saved records before the first save, and the daily reset follows. AddGold and AddExp
 * change the record in memory without saving it themselves; pausing, quitting and other methods
 * call Save. Bonuses come from MissionService, which the daily reset also drives.
 */
#include "game/services/player/PlayerService.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "app/setting/SettingComponent.h"
#include "engine/core/Log.h"
#include "framework/core/KFNotification.h"
#include "game/Constant.h"
#include "game/cardgame/GameService.h"
#include "game/data/SettingKey.h"
#include "game/data/Tables.h"
#include "game/data/rows/KFLevelInfo.h"
#include "game/data/rows/KFRoomInfo.h"
#include "game/platform/PlatformComponent.h"
#include "game/services/SavedRecords.h"
#include "game/services/StoredTime.h"
#include "game/services/missions/MissionService.h"
#include "game/services/rewards/RewardData.h"
#include "game/shell/GameEntry.h"
#include "game/shell/Texts.h"
#include "game/shell/UiManager.h"

namespace KF::Main {
namespace {

constexpr char kUserDataKey[] = "UserData";
constexpr int kStartingGold = 40000;
constexpr int kDefaultRoundNum = 5;

// Ranks 0, 1 and 2 keep their own index. Anything else, a negative rank included, shares index 3.
int PlaceIndex(int rank) {
    constexpr int kLastPlace = 3;
    return rank >= 0 && rank < kLastPlace ? rank : kLastPlace;
}

int64_t PowerOfTen(int exponent) {
    int64_t power = 1;
    for (int i = 0; i < exponent; ++i) power *= 10;
    return power;
}

/// The screens look rows up by the level and by the day's claims, so a stored value outside the table is pulled in.
void FitToLevelTable(UserData& data) {
    data.SetTodayGetBonue(std::max(data.TodayGetBonue(), 0));
    const auto levels = AllRows<KFLevelInfo>();
    if (levels.empty() || FindRow<KFLevelInfo>(data.Level())) return;
    // Widened to 64 bits, because the difference from an extreme stored level could overflow an
    // int.
    const auto distance = [&](const KFLevelInfo* row) { return std::abs(int64_t{row->Id()} - data.Level()); };
    // With levels 1 to 50 in the table, a stored 80 becomes 50.
    const int nearest = std::ranges::min(levels, {}, distance)->Id();
    Engine::Log::Warning("The stored level {} is not in the table LevelInfo. It is now {}.", data.Level(), nearest);
    data.SetLevel(nearest);
}

}  // namespace

void PlayerService::InitData() {
    Init();
}

void PlayerService::Init() {
    LoadRecord();
    SavedRecords::Join(this, [this] { StoreRecord(); });
    if (!Data.NewGamePlayer()) Save();
    CheckRefreshDaily();

    auto& settings = *GameEntry::Setting;
    // Written only when the key is missing, so a player who turned vibration off keeps that
    // choice.
    if (!settings.HasSetting(SettingKey::kVibrate)) settings.SetBool(SettingKey::kVibrate, true);
    GameEntry::OnPauseAction.Connect(this, &PlayerService::OnPause);
    GameEntry::OnQuitAction.Connect(this, &PlayerService::OnQuit);

    // The stored experience may already be enough for a level. Without a level gained, nothing is
    // pushed here.
    RefreshLevel(false);
    InitShop();
    KFNotification::AddNotification(Notification::EventId_Purchase, this, &PlayerService::OnNotification);
    ResetBuyTime();
}

void PlayerService::LoadRecord() {
    // What a new player has is also what a member of the stored record starts from when it is missing or damaged.
    auto& settings = *GameEntry::Setting;
    Data.SetName(settings.GetString(SettingKey::kPlayerName, ""));
    Data.SetIconId(settings.GetInt(SettingKey::kPlayerHead, 1));
    Data.SetGold(kStartingGold);
    const bool loaded = settings.RestoreObject(kUserDataKey, Data);
    // A record that could not be restored makes the player a new one, with the starting values set
    // above.
    Data.SetNewGamePlayer(!loaded);
    if (loaded) FitToLevelTable(Data);
}

void PlayerService::StoreRecord() {
    // The flag is static, so it belongs to UserData as a whole and not to this one object.
    if (!UserData::Dirty()) return;
    UserData::SetDirty(false);
    GameEntry::Setting->SetObject(kUserDataKey, Data);
}

void PlayerService::Save() {
    if (UserData::Dirty()) SavedRecords::StoreAll();
}

void PlayerService::OnPause(bool pause) {
    if (pause) Save();
}

void PlayerService::OnQuit() {
    Save();
}

void PlayerService::CheckRefreshDaily() {
    if (IsStoredTimeToday(Data.LastDailyRefresh())) return;
    Data.SetTodayGetBonue(0);
    Data.SetTodayPlayRoulette(0);
    Data.SetTodayChallengeState(TodayChallengeState::TodayChallengeStateRefresh);
    Data.SetLastDailyRefresh(KFTimeUtils::CurrentTimeMillis());
    MissionService::Instance().RefreshDailyMission();
    // This comes last because it saves, and so takes the counters and the date set above along.
    ResetFortune();
}

void PlayerService::AddGold(int num, bool bonus, bool refreshGold) {
    // WithBonus returns zero and negative amounts unchanged, so a debit is never enlarged.
    if (bonus) num = MissionService::Instance().WithBonus(RewardKind::kGoldBonus, num);
    Data.SetGold(Data.Gold() + num);
    if (refreshGold) {
        KFNotification::Push(this, Notification::EventId_PlayerInfo, Notification::Player_RefreshGold);
    }
    GameEntry::Platform->AnalyticsGold(Data.Gold());
}

void PlayerService::AddExp(int num, bool refreshLevel, bool bonus) {
    if (bonus) num = MissionService::Instance().WithBonus(RewardKind::kExpBonus, num);
    Data.SetExp(Data.Exp() + num);
    if (refreshLevel) RefreshLevel(true);
}

void PlayerService::RefreshLevel(bool forcePush) {
    const int oldLevel = Data.Level();
    // One call can climb several levels. If level 3 needs 100 and level 4 needs 150, then 270
    // experience at level 3 ends at level 5 with 20 left. A level without a row also ends the
    // loop.
    while (const KFLevelInfo* row = FindRow<KFLevelInfo>(Data.Level())) {
        // A row that asks for no experience is the top level. Without this break the test below
        // would never stop the climb while rows of that kind follow.
        if (row->Exp() <= 0) {
            Data.SetExp(0);
            break;
        }
        if (Data.Exp() < row->Exp()) break;
        Data.SetExp(Data.Exp() - row->Exp());
        Data.SetLevel(Data.Level() + 1);
    }

    const bool levelledUp = Data.Level() != oldLevel;
    // Opened once however many levels were gained, with the level the climb began at.
    if (levelledUp) UiManager::Instance().OpenForm(UIFormId::UpgradeForm, std::to_string(oldLevel));
    if (levelledUp || forcePush) {
        KFNotification::Push(this, Notification::EventId_PlayerInfo, Notification::Player_RefreshExp);
    }
}

bool PlayerService::CheckGold(int num, bool showTip) const {
    if (Data.Gold() >= num) return true;
    if (showTip) UiManager::Instance().ShowTips(Localized("NeedMoreGoldKey"));
    return false;
}

int PlayerService::GetBonusGold(int index) const {
    return RowOf<KFLevelInfo>(Data.Level()).GetBonusAt(index);
}

std::string PlayerService::ToBigNumberString(int64_t num) {
    // Negative numbers are also written out here. What remains has at least five digits, so
    // exponent - 3 below is at least 1.
    if (num <= 9999) return std::to_string(num);
    constexpr std::array<std::string_view, 7> kUnits = {"", "K", "M", "B", "T", "", ""};
    const auto exponent =
        static_cast<int>(static_cast<float>(std::log10(static_cast<double>(static_cast<float>(num)))));
    // Keeps the four leading digits, then rounds them to tenths of the unit. For 12345 the
    // exponent is 4, leadingDigits 1234, digitsPerTenth 10 and tenths 123, which reads "12.3K".
    const int64_t leadingDigits = num / PowerOfTen(exponent - 3);
    const int64_t digitsPerTenth = PowerOfTen(2 - exponent % 3);
    const int64_t tenths = (leadingDigits + digitsPerTenth / 2) / digitsPerTenth;
    const std::string_view unit = kUnits[exponent / 3];
    // A zero after the point is left out, so 12000 reads "12K".
    if (tenths % 10 == 0) return fmt::format("{}{}", tenths / 10, unit);
    return fmt::format("{}.{}{}", tenths / 10, tenths % 10, unit);
}

int PlayerService::GetRoundNumPerGame(bool canOverride) const {
    // A positive override wins over the player's own setting, and the default applies only when
    // neither is positive.
    const int overridden = canOverride ? GameService::Instance().OverrideRoundNumPerGame : 0;
    if (overridden > 0) return overridden;
    return Data.RoundNum() > 0 ? Data.RoundNum() : kDefaultRoundNum;
}

float PlayerService::GetRoomRewardByRank(const KFRoomInfo& info, int rank) {
    return info.GetRewardAt(PlaceIndex(rank));
}

float PlayerService::GetRoomExpByRank(const KFRoomInfo& info, int rank) {
    return info.GetExpAt(PlaceIndex(rank));
}

}  // namespace KF::Main
