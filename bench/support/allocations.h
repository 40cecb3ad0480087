#pragma once

#include <cstdint>

namespace quorva::bench {

/// How often this thread has called `operator new`. A program that uses this gets a counting allocator.
std::int64_t AllocationCount();

}  // namespace quorva::bench
