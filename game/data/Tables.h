#pragma once

#include <span>
#include <stdexcept>
#include <string>

#include "app/table/DataTableComponent.h"
#include "engine/core/TypeName.h"
#include "framework/core/GameEntryBase.h"

// Short ways to the tables' rows, which stay where they are for the whole run.
namespace KF::Main {

template <class Row>
bool HasTable() {
    return GameEntryBase::DataTable && GameEntryBase::DataTable->GetDataTable<Row>();
}

/// Null without the table or the row.
template <class Row>
const Row* FindRow(int id) {
    return GameEntryBase::DataTable->GetDataRow<Row>(id);
}

/// For a row that must exist: its absence throws an error that names it.
template <class Row>
const Row& RowOf(int id) {
    if (const Row* row = FindRow<Row>(id)) return *row;
    throw std::out_of_range("There is no " + Engine::TypeName(typeid(Row)) + " row " + std::to_string(id) + ".");
}

/// In the order of the file.
template <class Row>
std::span<const Row* const> AllRows() {
    return GameEntryBase::DataTable->GetAllDataRows<Row>();
}

}  // namespace KF::Main
