/*
 * Builds the error for a number outside a column group, such as "GetBonusAt with invalid index
 * '5'."
 */
#include "game/data/NumberedColumns.h"

#include <fmt/format.h>

#include "app/core/AppError.h"

namespace KF::Main {

void FailColumnLookup(std::string_view group, std::string_view by, std::string_view what, int value) {
    throw App::AppError(fmt::format("Get{}{} with invalid {} '{}'.", group, by, what, value));
}

}  // namespace KF::Main
