#include "engine/net/Curl.h"

#include <stdexcept>

#include <dlfcn.h>
#include <fmt/format.h>

namespace Engine {

const Curl& Curl::Api() {
    static const Curl kApi;
    return kApi;
}

void* Curl::Find(const char* name) {
    static void* const library = dlopen("libcurl.so.4", RTLD_LAZY);
    void* const function = library ? dlsym(library, name) : nullptr;
    if (!function) throw std::runtime_error(fmt::format("libcurl, with its {}, is not installed.", name));
    return function;
}

}  // namespace Engine
