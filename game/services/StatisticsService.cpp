/*
 * Turns event ids into named analytics events and keeps the counts behind them. An id goes to its
 * table row, then through the counting overload, which may drop it, and last to the overload by
 * name, which hands it to the platform. Parameters gather in one shared map that is emptied after
 * a send, so SetParam belongs directly before its OnEvent. Counts live in a map while the game
 * runs and are copied into the record only for storing. Game ends and ad impressions check for a
 * new day first.
 */
#include "game/services/StatisticsService.h"

#include <algorithm>
#include <array>

#include "app/setting/SettingComponent.h"
#include "engine/core/Log.h"
#include "framework/core/text/KFString.h"
#include "game/data/Tables.h"
#include "game/data/rows/KFStatisticsInfo.h"
#include "game/platform/PlatformComponent.h"
#include "game/services/SavedRecords.h"
#include "game/services/StatId.h"
#include "game/services/StoredNumber.h"
#include "game/services/StoredTime.h"
#include "game/shell/GameEntry.h"

using namespace Engine;

namespace KF::Main {
namespace {

constexpr char kStatisticsDataKey[] = "StatisticsData";
/// A first start on a clock that stood at 1970 would otherwise hold the game up with twenty thousand day events.
constexpr int kMostDaysCaughtUp = 366;

// clang-format off
constexpr std::array<std::string_view, 26> kEventsWithNetworkState = {
    "shopselect_101", "shopselect_102", "shopselect_201", "shopselect_202", "shopselect_203", "shopselect_204",
    "shopselect_303", "shopselect_305", "shopselect_308", "shopselect_406", "shopselect_408", "shopselect_413",
    "s_ol", "s_com", "com", "online", "s_freecoin1", "s_freecoin2", "s_freecoin3", "s_freecoin4", "s_freecoin5",
    "s_spinag", "challenge_adclick", "Home_1rounds_Click", "SeeCards_AD_Click", "SeeCards_AutoAD_Show"};
// clang-format on

}  // namespace

// The two counts that are incremented later go through StoredNumber, which clamps them to a
// billion either way on reading, so an increment cannot overflow.
void StatisticsData::ListFields(Fields& fields) {
    StoredNumber(fields, "GameEndTimes", GameEndTimes);
    fields("NewPlayerTime", NewPlayerTime);
    fields("FirstTime", FirstTime);
    fields("SumTimes", SumTimes);
    fields("StayDays", StayDays);
    fields("ABGroup", ABGroup);
    fields("ABVersion", ABVersion);
    StoredNumber(fields, "TodayPlayTimes", TodayPlayTimes);
    fields("CanOpenRecordBuy", CanOpenRecordBuy);
}

void StatisticsService::InitData() {
    GameEntry::Setting->RestoreObject(kStatisticsDataKey, Data);
    if (Data.NewPlayerTime == 0) {
        Data.NewPlayerTime = KFTimeUtils::CurrentTimeMillis();
        Data.ABGroup = 0;
        Data.ABVersion = 2;
    }
    Data.StayDays = std::max(Data.StayDays, 0);
    // The exchange leaves the record's list empty, as StoreRecord needs it, while the counts move
    // into the map.
    for (const auto& counter : std::exchange(Data.SumTimes, {})) SumTimes[counter.Key] = counter.Value;
    // An id from the older list gets a count of at least 1: without a counter it becomes 1, while
    // a count of 7 stays 7.
    for (const int id : std::exchange(Data.FirstTime, {})) SumTimes[id] = std::max(GetNum(id), 1);

    SavedRecords::Join(this, [this] { StoreRecord(); });
    GameEntry::OnPauseAction.Connect(this, &StatisticsService::OnPause);
    GameEntry::OnQuitAction.Connect(this, &StatisticsService::OnQuit);
}

void StatisticsService::StoreRecord() {
    for (const auto& [id, count] : SumTimes) Data.SumTimes.emplace_back(id, count);
    GameEntry::Setting->SetString(kStatisticsDataKey, KFString::ToJson(Data));
    // StoreRecord appends to this list, so entries left here would be written again beside the new
    // ones.
    Data.SumTimes.clear();
}

void StatisticsService::Save() {
    SavedRecords::StoreAll();
}

void StatisticsService::OnPause(bool pause) {
    if (pause) Save();
}

void StatisticsService::OnQuit() {
    Save();
}

void StatisticsService::OnEvent(int id, std::string_view extension) {
    if (!HasTable<KFStatisticsInfo>()) return;
    try {
        if (const KFStatisticsInfo* row = FindRow<KFStatisticsInfo>(id)) {
            OnEvent(id, extension.empty() ? row->EventName() : KFString::Format(row->EventName(), extension),
                    row->Max(), row->OverMax() > 0);
        } else {
            Log::Warning("无效事件id:{}", id);
        }
    } catch (const std::exception& error) {
        Log::Error("id: {} extension: {},Statistics OnEvent error:{}", id, extension.empty() ? "null" : extension,
                   error.what());
    }
    // Needed for an unknown id or an exception, where nothing was sent and the parameters would
    // otherwise travel with the next event.
    ClearParam();
}

void StatisticsService::OnEvent(int id, const std::string& eventName, int max, bool overMax) {
    if (max >= 1) {
        int& count = SumTimes[id];
        if (count >= max && !overMax) {
            ClearParam();
            return;
        }
        // With a maximum of 3 the values sent are "1", "2", "3" and then ">3" for each later
        // event, while the count itself stays at 3. Without overMax the fourth event has already
        // been dropped above.
        SetParam("value", count < max ? std::to_string(++count) : fmt::format(">{}", max));
    }
    OnEvent(eventName);
}

void StatisticsService::OnEvent(const std::string& eventName) {
    PlatformComponent& platform = *GameEntry::Platform;
    // Compares the finished name, with any extension filled in, so the list holds whole names such
    // as "shopselect_101".
    if (std::ranges::count(kEventsWithNetworkState, eventName) > 0) {
        SetParam("kf_network", platform.NetWorkStateName());
    }
    platform.SendEvent(eventName, &ParamDict, false);
    ClearParam();
}

void StatisticsService::SetParam(const std::string& key, std::string value) {
    ParamDict[key] = std::move(value);
}

int StatisticsService::GetNum(int id) const {
    const auto counter = SumTimes.find(id);
    return counter == SumTimes.end() ? 0 : counter->second;
}

void StatisticsService::CheckNewDay() {
    // Both times are cut to their dates, so the day changes at midnight and not 24 hours after the
    // first start: from 23:50 to 00:10 is one day.
    const int days = (KFTimeUtils::CurrentNetTime().Date() - StoredDateTime(Data.NewPlayerTime).Date()).Days();
    // StayDays is the next day due, so a smaller number means today is already reported or the
    // clock has gone back.
    if (days < Data.StayDays) return;
    Data.GameEndTimes = 0;
    Data.TodayPlayTimes = 0;
    // Skips days beyond the limit: with StayDays at 3 and days at 1000 the loop starts at 635 and
    // sends 366 events.
    Data.StayDays = std::max(Data.StayDays, days - kMostDaysCaughtUp + 1);
    // From StayDays 4 on day 6 this sends 4, 5 and 6 and leaves 7, which makes a second check on
    // the same day return early. The parameters are set anew in each pass because OnEvent clears
    // them.
    for (; Data.StayDays <= days; ++Data.StayDays) {
        SetParam("ab_date", std::to_string(Data.StayDays));
        SetParam("ab_means", std::to_string(Data.ABGroup));
        OnEvent(StatId::kDayPlayed);
    }
    Data.CanOpenRecordBuy = true;
    Save();
}

void StatisticsService::OnGameEnd() {
    // Must precede the increment: for a game that ends after midnight the reset would otherwise
    // wipe out its own count.
    CheckNewDay();
    OnEvent("level_end");
    ++Data.GameEndTimes;
}

bool StatisticsService::CanJumpRecordBuy() const {
    constexpr int kGamesBeforeOffer = 6;
    // Holds only while exactly one play is counted today, and from the seventh recorded game start
    // on, local and online together.
    return Data.CanOpenRecordBuy && Data.TodayPlayTimes == 1 &&
           GetNum(StatId::kLocalGameStart) + GetNum(StatId::kOnlineGameStart) > kGamesBeforeOffer;
}

void StatisticsService::ShowInterstitial() {
    CheckNewDay();
    OnEvent(StatId::kInterstitialImpression);
}

void StatisticsService::ShowReward() {
    CheckNewDay();
    OnEvent(StatId::kVideoImpression);
}

void StatisticsService::CheckNet() {
    if (mCheckNetTime.IsRunning()) return;
    // The state at the start of the watch, against which each tick compares.
    mCurNetWorkState = GameEntry::Platform->EnumNetWorkState;
    TimerOptions everySecond;
    everySecond.looped = true;
    mCheckNetTime = Timer::Register(
        GameEntry::Platform, 1, [] { Instance().OnNetTick(); }, everySecond);
}

void StatisticsService::OnNetTick() {
    const PlatformComponent& platform = *GameEntry::Platform;
    // Keeps waiting until the state has changed and the network is open; a change to another
    // closed state is not enough.
    if (platform.EnumNetWorkState == mCurNetWorkState || !platform.GetNetWorkIsOpen()) return;
    OnEvent(StatId::kNetworkRecovered);
    mCheckNetTime.Cancel();
}

}  // namespace KF::Main
