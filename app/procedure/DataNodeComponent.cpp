#include "app/procedure/DataNodeComponent.h"

namespace App {

ENGINE_COMPONENT(DataNodeComponent);

void DataNodeComponent::RemoveNode(const std::string& path) {
    const std::string prefix = path + ".";
    std::erase_if(mValues, [&](const auto& value) { return value.first == path || value.first.starts_with(prefix); });
}

}  // namespace App
