#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

/// A class's name as the source spells it, without its namespaces. For messages.
std::string TypeName(const std::type_info& type);

}  // namespace Engine
