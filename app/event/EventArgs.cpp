/*
 * Derives an event's channel id by hashing its type name.
 */
#include "app/event/EventArgs.h"

#include <cstdint>
#include <string_view>

namespace App {

int EventIdOf(const std::type_info& type) {
    // FNV-1a.
    uint32_t hash = 2166136261U;
    for (const char c : std::string_view(type.name())) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619U;
    // The top bit makes the int negative: a hash of 5 becomes 0x80000005, which is -2147483643.
    return static_cast<int>(hash | 0x80000000U);
}

}  // namespace App
