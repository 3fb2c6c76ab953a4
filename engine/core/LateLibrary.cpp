#include "engine/core/LateLibrary.h"

#include <stdexcept>

#include <dlfcn.h>
#include <fmt/format.h>

namespace Engine {

void* FindLateFunction(const char* library, const char* function) {
    // The loader counts the openings, and a library that is open already is only looked up.
    void* const handle = dlopen(library, RTLD_LAZY);
    void* const found = handle ? dlsym(handle, function) : nullptr;
    if (!found) throw std::runtime_error(fmt::format("{}, with its {}, is not installed.", library, function));
    return found;
}

}  // namespace Engine
