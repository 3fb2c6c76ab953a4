#pragma once

#include <vector>

#include "framework/core/KFInstance.h"
#include "game/services/missions/MissionData.h"

namespace KF::Main {

class KFMissionInfo;

/// Counts what the player does, completes the missions that watch those counts, and sums the lasting bonuses of the
/// collected ones. A stored mission or counter whose table row is gone is kept but passed over.
class MissionService : public KFInstance<MissionService> {
public:
    void InitData() override;
    void Save();
    void OnPause(bool pause);
    void OnQuit();

    /// Feeds every counter of a MissionRecordType.
    void SetProgress(int recordType, int num);
    /// Zeroes the daily counters and draws new daily missions. Unclaimed ones are lost.
    void RefreshDailyMission();

    /// Marks a complete mission as collected; the caller pays its items. False for any other mission.
    bool GetMissionPrize(int id);
    int GetMissionState(int id);
    int GetMissionProgress(int recordId);
    int GetMissionStateCount(int taskType, int state) const;
    /// In display order: complete, running, collected.
    void GetMissionId(int taskType, std::vector<int>& result) const;
    /// One bit for each task type that has a mission to claim.
    int CheckCanGet() const;

    /// The rate of RewardKind::kGoldBonus or kExpBonus, in hundredths of a percent.
    int GetBonus(int type) const;
    /// `num` with that bonus on top. Only a positive amount gets one.
    int WithBonus(int type, int num) const;

    /// Sends `dailyEvent` or `permanentEvent` with the mission's id and the number collected of its type.
    void ReportMission(const KFMissionInfo& info, int dailyEvent, int permanentEvent) const;

    MissionData Data;

private:
    void CompleteMissionsOf(const MissionRecordData& record);
    void DrawDailyMissions();
    /// The rows of the player's missions in that state, in the order they were added.
    std::vector<const KFMissionInfo*> MissionsIn(int state) const;
};

}  // namespace KF::Main
