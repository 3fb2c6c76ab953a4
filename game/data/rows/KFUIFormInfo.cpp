/*
 * Reads a form's row into fields that KFUIFormInfoBase declares, so this class adds no data of its
 * own.
 */
#include "game/data/rows/KFUIFormInfo.h"

namespace KF::Main {

void KFUIFormInfo::ListColumns(RowReader& columns) {
    columns("ModuleName", mModuleName);
    columns("AssetName", mAssetName);
    columns("UIGroupName", mUIGroupName);
    columns("AllowMultiInstance", mAllowMultiInstance);
    columns("PauseCoveredUIForm", mPauseCoveredUIForm);
}

}  // namespace KF::Main
