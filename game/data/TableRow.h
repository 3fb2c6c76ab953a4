#pragma once

#include "framework/core/KFModelBase.h"
#include "game/data/RowReader.h"

namespace KF::Main {

/// A row of one of the game's tables. It lists its columns once, and that list reads both file forms.
template <class Base = KFModelBase>
class TableRow : public Base {
public:
    bool ParseDataRow(std::string_view dataRowString, const std::any& /*userData*/) override {
        return ReadFrom(TextRowReader(dataRowString));
    }

    bool ParseDataRow(std::span<const uint8_t> dataRowBytes, const std::any& /*userData*/) override {
        return ReadFrom(BinaryRowReader(dataRowBytes));
    }

    /// Every column, the id first, in the order of the file. A reader that only looks sees the row's cells.
    void VisitColumns(RowReader& columns) {
        columns("Id", this->m_Id);
        ListColumns(columns);
    }

private:
    /// The columns after the id, in the order of the file.
    virtual void ListColumns(RowReader& columns) = 0;

    bool ReadFrom(RowReader&& columns) {
        VisitColumns(columns);
        return true;
    }
};

}  // namespace KF::Main
