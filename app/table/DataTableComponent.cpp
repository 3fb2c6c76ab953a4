/*
 * Holds tables of different row classes in one list and tells them apart by exact type and name
 * together, so each class can have its own unnamed table.
 */
#include "app/table/DataTableComponent.h"

#include <fmt/format.h>

#include "app/core/AppError.h"
#include "engine/core/TypeName.h"

namespace App {

ENGINE_COMPONENT(DataTableComponent);

DataTableBase& DataTableComponent::Add(std::unique_ptr<DataTableBase> table) {
    const DataTableBase& added = *table;
    if (Find(typeid(added), added.Name())) {
        throw AppError(fmt::format("The table {} '{}' exists already.", Engine::TypeName(typeid(added)), added.Name()));
    }
    return *mTables.emplace_back(std::move(table));
}

DataTableBase* DataTableComponent::Find(const std::type_info& type, std::string_view name) const {
    for (const auto& held : mTables) {
        DataTableBase& table = *held;
        // On a reference, typeid gives the table's real class, which the casts in the header rely
        // on.
        if (typeid(table) == type && table.Name() == name) return &table;
    }
    return nullptr;
}

}  // namespace App
