#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/KFModelBase.h"

namespace KF {

/// One saved game, with the other version when two conflict.
class SnapshotData : public KFModelBase {
public:
    void ListFields(Engine::Fields& fields) override;

    int status = 0;
    bool isConflict = false;
    std::string playerId;
    std::string snapshotData;
    std::string conflictSnapshotData;
    std::string conflictId;
    std::string saveName;
    int64_t snapshotSaveTime = 0;
    int64_t conflictSnapshotSaveTime = 0;
};

/// Several saved games in one answer.
class SnapshotDataList : public KFModelBase {
public:
    void ListFields(Engine::Fields& fields) override;

    std::vector<SnapshotData> snapshotDatas;
};

/// The answer to a write, or to the resolution of a conflict.
class SnapshotResult : public KFModelBase {
public:
    void ListFields(Engine::Fields& fields) override;

    int status = 0;
    std::string callBackName;
    std::string snapshotData;
};

}  // namespace KF
