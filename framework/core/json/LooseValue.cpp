/*
 * Turns a JSON tree into loose values by recursion, with objects as MapRef and arrays as ListRef,
 * the exact types that later casts look for.
 */
#include "framework/core/json/LooseValue.h"

#include <nlohmann/json.hpp>

namespace KF {

LooseValue ToLooseValue(const Engine::Json& json) {
    if (json.is_object()) {
        const auto map = std::make_shared<LooseMap<>>();
        for (const auto& [key, member] : json.items()) (*map)[key] = ToLooseValue(member);
        return map;
    }
    if (json.is_array()) {
        const auto list = std::make_shared<LooseList<>>();
        for (const Engine::Json& item : json) list->push_back(ToLooseValue(item));
        return list;
    }
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_string()) return json.get<std::string>();
    // An unsigned number above the int64_t maximum would wrap to a negative one, so it becomes a
    // double and may lose its last digits.
    const bool tooLarge = json.is_number_unsigned() && !std::in_range<int64_t>(json.get<uint64_t>());
    if (json.is_number_float() || tooLarge) return json.get<double>();
    if (json.is_number()) return json.get<int64_t>();
    // Null reaches this point and becomes an empty value.
    return {};
}

}  // namespace KF
