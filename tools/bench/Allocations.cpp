#include "tools/bench/Allocations.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <new>

namespace {

thread_local int64_t sAllocations = 0;
std::atomic<size_t> sLargestBlock = 0;
thread_local size_t sLargestBlockOfThread = 0;

/// False when the block is refused.
bool NoteBlock(size_t size) {
    sLargestBlockOfThread = std::max(sLargestBlockOfThread, size);
    for (size_t largest = sLargestBlock.load(std::memory_order_relaxed); size > largest;) {
        if (sLargestBlock.compare_exchange_weak(largest, size, std::memory_order_relaxed)) break;
    }
    if (size <= Bench::kMostGranted) return true;
    errno = ENOMEM;
    return false;
}

}  // namespace

int64_t Bench::AllocationCount() {
    return sAllocations;
}

size_t Bench::LargestBlock() {
    return sLargestBlock;
}

size_t Bench::LargestBlockOfThisThread() {
    return sLargestBlockOfThread;
}

void Bench::ForgetLargestBlock() {
    sLargestBlock = 0;
    sLargestBlockOfThread = 0;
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

// Every library of the process calls these, not glibc's own, which stay within reach under other names.
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* memory, size_t size);

void* malloc(size_t size) noexcept {
    return NoteBlock(size) ? __libc_malloc(size) : nullptr;
}

void* calloc(size_t count, size_t size) noexcept {
    size_t total = 0;
    if (__builtin_mul_overflow(count, size, &total)) total = SIZE_MAX;
    return NoteBlock(total) ? __libc_calloc(count, size) : nullptr;
}

void* realloc(void* memory, size_t size) noexcept {
    return NoteBlock(size) ? __libc_realloc(memory, size) : nullptr;
}
}
#else
// Of the sanitizer's runtime; its header comes only with some compilers.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, size_t),
                                                         void (*)(const volatile void*));

namespace {

void NoteGrantedBlock(const volatile void* /*memory*/, size_t size) {
    NoteBlock(size);
}

void IgnoreFreedBlock(const volatile void* /*memory*/) {}

[[maybe_unused]] const int kHooks = __sanitizer_install_malloc_and_free_hooks(&NoteGrantedBlock, &IgnoreFreedBlock);

}  // namespace
#endif
