#pragma once

#include <cstdint>

namespace trelk::bench {

/// Number of calls to the global operator new (every form) since the program started. The
/// program that links AllocationCounter.cpp replaces the global allocation functions.
uint64_t AllocationCount();

/// Aborts the program when the replaced operator new is not the one in use, so a count of 0
/// can be trusted.
void CheckAllocationCounting();

}  // namespace trelk::bench
