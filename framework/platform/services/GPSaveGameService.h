#pragma once

#include <optional>

#include "framework/core/KFInstance.h"
#include "framework/platform/services/RecordCallback.h"
#include "framework/platform/services/SnapshotData.h"

namespace KF {

/// The platform's saved games. What a load finds arrives later, at the two callbacks, and is kept until the next.
class GPSaveGameService : public KFInstance<GPSaveGameService> {
public:
    virtual void OnGetSnapshot(const std::string& jsonData);
    virtual void OnGetMultipleSnapshots(const std::string& jsonData);
    virtual void WriteSnapshot(const std::string& saveData, RecordCallback<SnapshotResult> callback);
    virtual void ResolvedSnapshot(bool isSaveConflict, RecordCallback<SnapshotResult> callback);
    virtual void LoadSnapshot(const std::string& saveName);
    virtual void LoadSnapshotByPlayerId();
    virtual void ShowSavedGamesUI();

    RecordCallback<KF::SnapshotData> OnGetSnapshotCallBack;
    RecordCallback<KF::SnapshotDataList> OnGetMultipleSnapshotsCallBack;
    std::optional<KF::SnapshotData> SnapshotData;
    std::optional<KF::SnapshotDataList> SnapshotDataList;
};

}  // namespace KF
