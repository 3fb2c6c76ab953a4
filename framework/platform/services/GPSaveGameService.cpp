/*
 * Sends saved-game requests to the platform component. Writes and conflict resolutions carry their
 * own callback, wrapped by ParsingFor. The loads pass none: JSON comes in through OnGetSnapshot or
 * OnGetMultipleSnapshots, which store the record first and then call the member callback.
 */
#include "framework/platform/services/GPSaveGameService.h"

#include "framework/core/GameEntryBase.h"
#include "framework/platform/PlatformComponentBase.h"

namespace KF {

void GPSaveGameService::OnGetSnapshot(const std::string& jsonData) {
    SnapshotData = KFModelBase::Create<KF::SnapshotData>(jsonData);
    // Calls a copy, so the handler may replace or clear OnGetSnapshotCallBack while it runs. The
    // record is a reference to the stored one, which the next answer overwrites.
    if (const auto callback = OnGetSnapshotCallBack) callback(*SnapshotData);
}

void GPSaveGameService::OnGetMultipleSnapshots(const std::string& jsonData) {
    SnapshotDataList = KFModelBase::Create<KF::SnapshotDataList>(jsonData);
    if (const auto callback = OnGetMultipleSnapshotsCallBack) callback(*SnapshotDataList);
}

void GPSaveGameService::WriteSnapshot(const std::string& saveData, RecordCallback<SnapshotResult> callback) {
    GameEntryBase::Platform->WriteSnapshot(saveData, ParsingFor(std::move(callback)));
}

void GPSaveGameService::ResolvedSnapshot(bool isSaveConflict, RecordCallback<SnapshotResult> callback) {
    GameEntryBase::Platform->ResolvedSnapshot(isSaveConflict, ParsingFor(std::move(callback)));
}

void GPSaveGameService::LoadSnapshot(const std::string& saveName) {
    GameEntryBase::Platform->LoadSnapshot(saveName);
}

void GPSaveGameService::LoadSnapshotByPlayerId() {
    GameEntryBase::Platform->LoadSnapshotByPlayerId();
}

void GPSaveGameService::ShowSavedGamesUI() {
    GameEntryBase::Platform->ShowSavedGamesUI();
}

}  // namespace KF
