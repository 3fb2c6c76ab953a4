/*
 * Reads one text entry out of user data that holds JSON text.
 */
#include "framework/net/agents/RequestUserData.h"

#include <nlohmann/json.hpp>

#include "engine/fields/Json.h"

namespace KF {

std::string UserDataEntry(const std::any& userData, const char* key) {
    const auto* text = std::any_cast<std::string>(&userData);
    if (!text) return {};
    // Malformed text gives a discarded value instead of an exception, and find matches nothing in
    // it.
    const auto json = Engine::Json::parse(*text, nullptr, /*allow_exceptions=*/false);
    const auto entry = json.find(key);
    return entry != json.end() && entry->is_string() ? entry->get<std::string>() : "";
}

}  // namespace KF
