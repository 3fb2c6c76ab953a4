#pragma once

#include <algorithm>

#include "engine/fields/Fields.h"

namespace KF::Main {

/// Lists a count, an amount or a time of a stored record that the game goes on to reckon with. A value that no play
/// can reach is pulled in as it is read, far enough that nothing added to it overflows.
template <std::signed_integral Number>
void StoredNumber(Engine::Fields& fields, std::string_view name, Number& number) {
    constexpr Number kLimit = std::same_as<Number, int> ? 1'000'000'000 : 200'000'000'000'000;
    fields(name, number);
    if (fields.IsReading()) number = std::clamp<Number>(number, -kLimit, kLimit);
}

}  // namespace KF::Main
