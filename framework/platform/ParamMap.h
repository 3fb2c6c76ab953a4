#pragma once

#include <string>

#include "engine/core/OrderedMap.h"

namespace KF {

/// The parameters of an analytics event or a custom call. They reach the shell as one JSON object, in this order.
using ParamMap = Engine::OrderedMap<std::string, std::string>;

}  // namespace KF
