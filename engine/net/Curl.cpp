/*
 * Builds the shared Curl once, even when threads race for it.
 */
#include "engine/net/Curl.h"

namespace Engine {

const Curl& Curl::Api() {
    static const Curl kApi;
    return kApi;
}

}  // namespace Engine
