#pragma once

#include <string>

#include "engine/core/Random.h"

namespace Fuzz {

/// Damages an input. Most changes swap a value for an awkward one and leave the syntax whole, so that the input gets
/// past the parser to the code that uses it.
std::string Mutate(std::string input, Engine::Random& random);

}  // namespace Fuzz
