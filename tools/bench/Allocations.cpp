#include "tools/bench/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local int64_t sAllocations = 0;

}  // namespace

int64_t Bench::AllocationCount() {
    return sAllocations;
}

// The sanitizer brings its own, and must see both ends of every allocation.
#ifndef __SANITIZE_ADDRESS__
[[gnu::noinline]] void* operator new(size_t size) {
    ++sAllocations;
    void* memory = std::malloc(size > 0 ? size : 1);
    if (!memory) throw std::bad_alloc();
    return memory;
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, size_t /*size*/) noexcept {
    std::free(memory);
}
#endif
