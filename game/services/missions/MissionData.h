#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Engine {
class Fields;
}

namespace KF::Main {

namespace MissionTaskType {
constexpr int kPermanent = 0;
constexpr int kDaily = 1;
}  // namespace MissionTaskType

namespace MissionState {
constexpr int kRunning = 0;
constexpr int kComplete = 1;
constexpr int kCollected = 2;
}  // namespace MissionState

/// What the game reports through MissionService::SetProgress.
namespace MissionRecordType {
constexpr int kGameEnd = 1;
constexpr int kLocalGameEnd = 2;
constexpr int kOnlineGameEnd = 3;
constexpr int kChallengeWon = 4;
constexpr int kRouletteSpin = 5;
constexpr int kFreeGold = 6;
constexpr int kMinutePlayed = 7;
constexpr int kGameScore = 8;
constexpr int kDealScore = 9;
constexpr int kGameWon = 10;
constexpr int kVideoWatched = 11;
}  // namespace MissionRecordType

struct MissionRecordData {
    int Id = 0;
    int Progress = 0;

    void ListFields(Engine::Fields& fields);
};

struct MissionStateData {
    int Id = 0;
    int State = MissionState::kRunning;

    void ListFields(Engine::Fields& fields);
};

/// The player's missions and counters, each in the order they were added. Only the lists are stored.
struct MissionData {
    std::vector<std::shared_ptr<MissionStateData>> Mission;
    std::vector<std::shared_ptr<MissionRecordData>> Record;
    int64_t DailyRefreshTime = 0;
    std::map<int, std::shared_ptr<MissionRecordData>> RecordDict;
    std::map<int, std::shared_ptr<MissionStateData>> MissionDict;

    void ListFields(Engine::Fields& fields);
    /// Fills the maps from the lists, and drops entries that repeat an id.
    void RebuildIndexes();
    /// Both add the entry when it is missing.
    MissionStateData& MissionOf(int id);
    MissionRecordData& RecordOf(int id);
};

}  // namespace KF::Main
