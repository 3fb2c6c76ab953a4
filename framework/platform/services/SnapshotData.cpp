/*
 * Lists the fields of the saved-game records by name, after the base class's; the list record
 * holds whole SnapshotData records.
 */
#include "framework/platform/services/SnapshotData.h"

namespace KF {

void SnapshotData::ListFields(Engine::Fields& fields) {
    KFModelBase::ListFields(fields);
    fields("status", status);
    fields("isConflict", isConflict);
    fields("playerId", playerId);
    fields("snapshotData", snapshotData);
    // The other version has fields of its own for data and time, so one record holds both sides of
    // a conflict.
    fields("conflictSnapshotData", conflictSnapshotData);
    fields("conflictId", conflictId);
    fields("saveName", saveName);
    fields("snapshotSaveTime", snapshotSaveTime);
    fields("conflictSnapshotSaveTime", conflictSnapshotSaveTime);
}

void SnapshotDataList::ListFields(Engine::Fields& fields) {
    KFModelBase::ListFields(fields);
    fields("snapshotDatas", snapshotDatas);
}

void SnapshotResult::ListFields(Engine::Fields& fields) {
    KFModelBase::ListFields(fields);
    fields("status", status);
    fields("callBackName", callBackName);
    fields("snapshotData", snapshotData);
}

}  // namespace KF
