/*
 * Trims the heap through malloc_trim under glibc; elsewhere it does nothing.
 */
#include "engine/core/FreedMemory.h"

#include <malloc.h>

namespace Engine {

void ReturnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace Engine
