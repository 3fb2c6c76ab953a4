#pragma once

#include "framework/ui/KFUIFormInfoBase.h"
#include "game/data/TableRow.h"

namespace KF::Main {

/// A form of the game, by its UIFormId. RootName is not a column, and stays empty.
class KFUIFormInfo : public TableRow<KFUIFormInfoBase> {
private:
    void ListColumns(RowReader& columns) override;
};

}  // namespace KF::Main
