/*
 * Replaces the program's global operator new with one that counts calls per thread before calling
 * malloc; the matching deletes free that memory.
 */
#include "bench/support/allocations.h"

#include <cstdlib>
#include <new>

namespace {
thread_local std::int64_t allocationCount = 0;
}

std::int64_t quorva::bench::AllocationCount() { return allocationCount; }

void* operator new(std::size_t size) {
  // Counted before malloc, so a failed attempt counts too.
  ++allocationCount;
  if (void* const memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
