#pragma once

#include <cstddef>
#include <cstdint>

namespace Bench {

/// How often this thread has called operator new.
int64_t AllocationCount();

/// The largest block that malloc, calloc or realloc has been asked for since ForgetLargestBlock, by any thread, and
/// by this one. So that a test of what would take far too much can not take the machine's memory, a block of more
/// than kMostGranted bytes is refused, as a machine without that memory would refuse it; under AddressSanitizer,
/// which keeps the allocator to itself, it is granted, and only a block that was granted is seen.
size_t LargestBlock();
size_t LargestBlockOfThisThread();
void ForgetLargestBlock();

constexpr size_t kMostGranted = size_t{1} << 30;

}  // namespace Bench
