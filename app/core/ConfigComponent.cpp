/*
 * Looks up texts by name in a map exposed through ListFields; an entry with an empty text still
 * beats the default.
 */
#include "app/core/ConfigComponent.h"

#include "engine/fields/Fields.h"

namespace App {

ENGINE_COMPONENT(ConfigComponent);

std::string ConfigComponent::GetString(const std::string& name, const std::string& defaultValue) const {
    return HasConfig(name) ? mValues.at(name) : defaultValue;
}

void ConfigComponent::ListFields(Engine::Fields& fields) {
    fields("values", mValues);
}

}  // namespace App
