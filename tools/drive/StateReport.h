#pragma once

#include "engine/fields/Json.h"

namespace Drive {

/// The run's time in seconds, to the millisecond.
double ReportedTime();

/// The answer to `state`. Asking starts no service.
Engine::Json ReportState();

}  // namespace Drive
