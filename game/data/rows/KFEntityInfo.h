#pragma once

#include <string>

#include "game/data/TableRow.h"

namespace KF::Main {

/// The asset of an entity type.
class KFEntityInfo : public TableRow<> {
public:
    const std::string& AssetName() const { return mAssetName; }

private:
    void ListColumns(RowReader& columns) override;

    std::string mAssetName;
};

}  // namespace KF::Main
