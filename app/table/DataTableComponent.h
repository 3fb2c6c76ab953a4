#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "app/core/Manager.h"
#include "app/table/DataTable.h"

namespace App {

/// The game's data tables, each found by its row class and, where a class has several, a name.
class DataTableComponent : public Manager {
public:
    /// Throws an AppError when the table exists.
    template <class Row>
    DataTable<Row>& CreateDataTable(std::string name = {}) {
        return static_cast<DataTable<Row>&>(Add(std::make_unique<DataTable<Row>>(std::move(name))));
    }

    /// Null when there is no such table.
    template <class Row>
    DataTable<Row>* GetDataTable(std::string_view name = {}) const {
        return static_cast<DataTable<Row>*>(Find(typeid(DataTable<Row>), name));
    }

    /// From the unnamed table; null without the table or the row.
    template <class Row>
    const Row* GetDataRow(int id) const {
        const DataTable<Row>* table = GetDataTable<Row>();
        return table ? table->GetDataRow(id) : nullptr;
    }

    /// From the unnamed table, in the order of its file; empty without the table.
    template <class Row>
    std::span<const Row* const> GetAllDataRows() const {
        const DataTable<Row>* table = GetDataTable<Row>();
        return table ? table->GetAllDataRows() : std::span<const Row* const>();
    }

    int Count() const { return static_cast<int>(mTables.size()); }

private:
    DataTableBase& Add(std::unique_ptr<DataTableBase> table);
    DataTableBase* Find(const std::type_info& type, std::string_view name) const;

    std::vector<std::unique_ptr<DataTableBase>> mTables;
};

}  // namespace App
