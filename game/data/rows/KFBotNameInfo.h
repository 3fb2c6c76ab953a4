#pragma once

#include <string>

#include "game/data/TableRow.h"

namespace KF::Main {

/// A name that a computer player may take in an online game.
class KFBotNameInfo : public TableRow<> {
public:
    const std::string& Name() const { return mName; }

private:
    void ListColumns(RowReader& columns) override;

    std::string mName;
};

}  // namespace KF::Main
