#pragma once

#include <string>

namespace KF {

/// For a layout editor: the member whose value titles each item of a list. It has no effect in the game.
struct ArrayElementTitleAttribute {
    explicit ArrayElementTitleAttribute(std::string elementTitleVar) : Varname(std::move(elementTitleVar)) {}

    std::string Varname;
};

/// For a layout editor: the field is shown but cannot be changed. It has no effect in the game.
struct ReadOnlyAttribute {};

}  // namespace KF
