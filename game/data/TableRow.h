#pragma once

#include "framework/core/KFModelBase.h"
#include "game/data/RowReader.h"

namespace KF::Main {

/// A row of one of the game's tables. It lists its columns once, and that list reads both file forms.
template <class Base = KFModelBase>
class TableRow : public Base {
public:
    int Id() const override { return this->m_Id; }

private:
    /// The columns after the id, in the order of the file.
    virtual void ListColumns(RowReader& columns) = 0;
};

}  // namespace KF::Main
