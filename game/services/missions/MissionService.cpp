/*
 * Turns reported events into counter values, and counter values into mission states. An event
 * passes through SetProgress to the counters of its type, and CompleteMissionsOf then moves
 * running missions that have reached their target to complete. GetMissionPrize takes them on to
 * collected, the state from which the bonuses are summed. The stored data holds only ids, progress
 * and states, so targets, groups and rewards are looked up in the tables by id.
 */
#include "game/services/missions/MissionService.h"

#include <algorithm>
#include <cmath>

#include "app/setting/SettingComponent.h"
#include "engine/core/Random.h"
#include "engine/time/Timer.h"
#include "framework/core/KFNotification.h"
#include "game/Constant.h"
#include "game/data/Tables.h"
#include "game/data/rows/KFMissionInfo.h"
#include "game/data/rows/KFRecordInfo.h"
#include "game/services/SavedRecords.h"
#include "game/services/StatId.h"
#include "game/services/StatisticsService.h"
#include "game/shell/GameEntry.h"

namespace KF::Main {
namespace {

constexpr char kMissionDataKey[] = "MissionData";

// With a progress of 5 and a num of 3, a sum gives 8, a maximum stays at 5, and any other type
// takes the 3.
int ProgressAfter(const KFRecordInfo& row, int progress, int num) {
    if (row.CalculateType() == KFRecordInfo::kCalculateSum) return progress + num;
    if (row.CalculateType() == KFRecordInfo::kCalculateMaximum) return std::max(progress, num);
    return num;
}

}  // namespace

void MissionService::InitData() {
    GameEntry::Setting->RestoreObject(kMissionDataKey, Data);
    // The maps are not stored, so they must be filled before the first lookup by id below.
    Data.RebuildIndexes();
    if (Data.Mission.empty()) RefreshDailyMission();
    // This runs at each start, so a permanent mission that is new in the table joins as running,
    // while known ones keep their state.
    for (const KFMissionInfo* row : AllRows<KFMissionInfo>()) {
        if (row->TaskType() == MissionTaskType::kPermanent) Data.MissionOf(row->Id());
    }

    SavedRecords::Join(this, [this] { GameEntry::Setting->SetObject(kMissionDataKey, Data); });
    GameEntry::OnPauseAction.Connect(this, &MissionService::OnPause);
    GameEntry::OnQuitAction.Connect(this, &MissionService::OnQuit);
    Engine::TimerOptions everyMinute;
    everyMinute.looped = true;
    Engine::Timer::Register(
        this, 60, [this] { SetProgress(MissionRecordType::kMinutePlayed, 1); }, everyMinute);
}

void MissionService::Save() {
    SavedRecords::StoreAll();
}

void MissionService::OnPause(bool pause) {
    if (pause) Save();
}

void MissionService::OnQuit() {
    Save();
}

void MissionService::SetProgress(int recordType, int num) {
    for (const KFRecordInfo* row : AllRows<KFRecordInfo>()) {
        if (row->RecordType() != recordType) continue;
        // Several rows may share a record type, so one report can move several counters. Each is
        // checked against the missions straight away.
        MissionRecordData& record = Data.RecordOf(row->Id());
        record.Progress = ProgressAfter(*row, record.Progress, num);
        CompleteMissionsOf(record);
        SavedRecords::FlushSoon();
    }
}

void MissionService::CompleteMissionsOf(const MissionRecordData& record) {
    for (const KFMissionInfo* row : AllRows<KFMissionInfo>()) {
        if (row->RecordId() != record.Id || record.Progress < row->Target()) continue;
        // Looked up without MissionOf, which would add the daily missions that were not drawn and
        // so hand them to the player.
        const auto mission = Data.MissionDict.find(row->Id());
        // A counter can go on rising past the target. This check keeps a complete or collected
        // mission from being announced twice.
        if (mission == Data.MissionDict.end() || mission->second->State != MissionState::kRunning) continue;
        mission->second->State = MissionState::kComplete;
        KFNotification::Push(this, Notification::EventId_Mission, Notification::Mission_Complete, row->Id());
        ReportMission(*row, StatId::kDailyMissionComplete, StatId::kPermanentMissionComplete);
    }
}

void MissionService::ReportMission(const KFMissionInfo& info, int dailyEvent, int permanentEvent) const {
    StatisticsService& statistics = StatisticsService::Instance();
    statistics.SetParam("task", std::to_string(info.Id()));
    // A mission that has just become complete is not in this number yet, because only collected
    // ones count.
    statistics.SetParam("number", std::to_string(GetMissionStateCount(info.TaskType(), MissionState::kCollected)));
    if (info.TaskType() == MissionTaskType::kDaily) {
        statistics.OnEvent(dailyEvent);
    } else if (info.TaskType() == MissionTaskType::kPermanent) {
        statistics.OnEvent(permanentEvent);
    } else {
        // Neither event fits this task type, so the parameters set above are dropped instead of
        // being left behind.
        statistics.ClearParam();
    }
}

void MissionService::RefreshDailyMission() {
    for (const auto& record : Data.Record) {
        const KFRecordInfo* row = FindRow<KFRecordInfo>(record->Id);
        // Counters with another reset mode keep their progress, as do those whose row is gone.
        if (row && row->ResetMode() == KFRecordInfo::kResetDaily) record->Progress = 0;
    }
    std::erase_if(Data.Mission, [](const auto& mission) {
        const KFMissionInfo* row = FindRow<KFMissionInfo>(mission->Id);
        return row && row->TaskType() == MissionTaskType::kDaily;
    });
    // The map still holds the erased missions. Without the rebuild, drawing one of them again
    // would find the old entry there and never put it back in the list.
    Data.RebuildIndexes();
    DrawDailyMissions();
    SavedRecords::FlushSoon();
}

void MissionService::DrawDailyMissions() {
    std::vector<const KFMissionInfo*> rows;
    for (const KFMissionInfo* row : AllRows<KFMissionInfo>()) {
        if (row->TaskType() == MissionTaskType::kDaily) rows.push_back(row);
    }
    // Picks one mission from each run of neighbouring rows with the same group. Groups 1, 1, 2, 2,
    // 2 give two missions; a group whose rows are not adjacent would be drawn from once per run.
    for (auto run = rows.begin(); run != rows.end();) {
        const auto runEnd =
            std::find_if(run, rows.end(), [&](const KFMissionInfo* row) { return row->Group() != (*run)->Group(); });
        Data.MissionOf(run[Engine::Random::Game().Range(0, static_cast<int>(runEnd - run))]->Id());
        run = runEnd;
    }
}

bool MissionService::GetMissionPrize(int id) {
    MissionStateData& mission = Data.MissionOf(id);
    // Also refuses a second claim, since the first one leaves the mission collected. An unknown id
    // has just been added as running and is refused too.
    if (mission.State != MissionState::kComplete) return false;
    mission.State = MissionState::kCollected;
    SavedRecords::FlushSoon();
    KFNotification::Push(this, Notification::EventId_Mission, Notification::Mission_Get);
    return true;
}

int MissionService::GetMissionState(int id) {
    // Asking about an unknown id adds a running mission to the stored list, which is why this
    // method is not const.
    return Data.MissionOf(id).State;
}

int MissionService::GetMissionProgress(int recordId) {
    return Data.RecordOf(recordId).Progress;
}

std::vector<const KFMissionInfo*> MissionService::MissionsIn(int state) const {
    std::vector<const KFMissionInfo*> rows;
    for (const auto& mission : Data.Mission) {
        if (mission->State != state) continue;
        if (const KFMissionInfo* row = FindRow<KFMissionInfo>(mission->Id)) rows.push_back(row);
    }
    return rows;
}

int MissionService::GetMissionStateCount(int taskType, int state) const {
    return static_cast<int>(std::ranges::count(MissionsIn(state), taskType, &KFMissionInfo::TaskType));
}

void MissionService::GetMissionId(int taskType, std::vector<int>& result) const {
    result.clear();
    for (const int state : {MissionState::kComplete, MissionState::kRunning, MissionState::kCollected}) {
        // One pass per state; within a state the missions keep the order of the stored list.
        for (const KFMissionInfo* row : MissionsIn(state)) {
            if (row->TaskType() == taskType) result.push_back(row->Id());
        }
    }
}

int MissionService::CheckCanGet() const {
    unsigned mask = 0;
    // Types 0 and 1 together give 3. The & 31 keeps the shift within the width of the mask, so
    // type 32 would share the bit of type 0.
    for (const KFMissionInfo* row : MissionsIn(MissionState::kComplete)) mask |= 1U << (row->TaskType() & 31);
    return static_cast<int>(mask);
}

int MissionService::GetBonus(int type) const {
    int rate = 0;
    for (const KFMissionInfo* row : MissionsIn(MissionState::kCollected)) {
        for (size_t i = 0; i < row->RewardCount(); ++i) {
            // RewardType and RewardNum run in parallel: the same index describes one reward.
            if (row->RewardType()[i] == type) rate += row->RewardNum()[i];
        }
    }
    return rate;
}

int MissionService::WithBonus(int type, int num) const {
    if (num <= 0) return num;
    // A rate of 500 is 5 percent, so 1000 gains 50 and becomes 1050.
    const float extra = static_cast<float>(GetBonus(type)) * 0.0001f * static_cast<float>(num);
    return num + static_cast<int>(std::nearbyint(extra));
}

}  // namespace KF::Main
