#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/time/Timer.h"
#include "framework/core/KFInstance.h"
#include "framework/platform/ParamMap.h"
#include "framework/platform/records/EnumNetWorkState.h"
#include "game/cardgame/PairData.h"

namespace Engine {
class Fields;
}

namespace KF::Main {

struct StatisticsData {
    int GameEndTimes = 0;
    /// The first start, in milliseconds since 1970.
    int64_t NewPlayerTime = 0;
    /// How older records list the events sent at least once.
    std::vector<int> FirstTime;
    /// Filled only while the record is being stored.
    std::vector<PairData<int, int>> SumTimes;
    /// The next day, counted from the first start, whose day event is still to be sent.
    int StayDays = 0;
    int ABGroup = 0;
    int ABVersion = 0;
    int TodayPlayTimes = 0;
    bool CanOpenRecordBuy = false;

    void ListFields(Engine::Fields& fields);
};

/// The one door for analytics events. Its counts last, so the game also asks it whether something has ever happened.
class StatisticsService : public KFInstance<StatisticsService> {
public:
    void InitData() override;
    void Save();
    void OnPause(bool pause);
    void OnQuit();

    /// Sends the event of a StatId; `extension` fills the "{0}" of its name. Does nothing before the table is loaded.
    void OnEvent(int id, std::string_view extension = {});
    /// Counts up to `max`, and after that sends only with `overMax`. A `max` below 1 sends without counting.
    void OnEvent(int id, const std::string& eventName, int max, bool overMax);
    void OnEvent(const std::string& eventName);
    /// A parameter of the next event only.
    void SetParam(const std::string& key, std::string value);
    void ClearParam() { ParamDict.clear(); }
    int GetNum(int id) const;

    /// Sends one day event for each day that has begun since the last check, and resets the day's counts.
    void CheckNewDay();
    void OnGameEnd();
    void OnPlay() { ++Data.TodayPlayTimes; }
    int GetGameEndTimes() const { return Data.GameEndTimes; }
    int GetABGroup() const { return Data.ABGroup; }
    void SetABGroup(int group) { Data.ABGroup = group; }
    /// Uses up the day's offer of the played-cards record.
    void SetCanOpenRecordBuy() { Data.CanOpenRecordBuy = false; }
    bool CanJumpRecordBuy() const;
    void ShowInterstitial();
    void ShowReward();
    /// Watches for the network to come back, and reports that once.
    void CheckNet();

    StatisticsData Data;

private:
    void StoreRecord();
    void OnNetTick();

    /// Emptied after each event, and so reused.
    ParamMap ParamDict;
    Engine::OrderedMap<int, int> SumTimes;
    EnumNetWorkState mCurNetWorkState = EnumNetWorkState::None;
    Engine::Timer mCheckNetTime;
};

}  // namespace KF::Main
