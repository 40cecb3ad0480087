#include "face/engine/korvelin/recycler.h"

#include <algorithm>
#include <array>
#include <bit>
#include <new>

namespace korvelin::Recycler {

namespace {

constexpr std::size_t kSmallest = 32;
constexpr int kClasses = std::bit_width(kLargest) - std::bit_width(kSmallest) + 1;
/// Blocks kept of each size: more than an update holds at once, and at most a megabyte for the largest.
constexpr int kKept = 32;

/// The class of a size: the power of two it is rounded up to, from `kSmallest`.
int ClassOf(std::size_t bytes) {
  return std::bit_width(std::max(bytes, kSmallest) - 1) - std::bit_width(kSmallest - 1);
}

std::size_t SizeOf(int sizeClass) { return kSmallest << sizeClass; }

struct FreeBlock {
  FreeBlock* next;
};

/// The blocks given back on one thread. Its end gives them to the heap, and blocks given back after it (by a value
/// that outlives the thread's own, such as a static's) go straight there.
struct Kept {
  Kept() = default;
  Kept(const Kept&) = delete;
  ~Kept();

  std::array<FreeBlock*, kClasses> heads{};
  std::array<int, kClasses> counts{};
};

thread_local bool ended = false;  // Trivially destroyed, so it can be read after `kept` has gone.
thread_local Kept kept;

Kept::~Kept() {
  for (int sizeClass = 0; sizeClass < kClasses; ++sizeClass) {
    while (FreeBlock* block = heads[sizeClass]) {
      heads[sizeClass] = block->next;
      ::operator delete(block);
    }
  }
  ended = true;
}

}  // namespace

void* Take(std::size_t bytes) {
  if (bytes > kLargest) return ::operator new(bytes);
  const int sizeClass = ClassOf(bytes);
  if (ended || !kept.heads[sizeClass]) return ::operator new(SizeOf(sizeClass));
  FreeBlock* const block = kept.heads[sizeClass];
  kept.heads[sizeClass] = block->next;
  --kept.counts[sizeClass];
  return block;
}

void Give(void* block, std::size_t bytes) noexcept {
  if (!block) return;
  if (bytes > kLargest) return ::operator delete(block);
  const int sizeClass = ClassOf(bytes);
  if (ended || kept.counts[sizeClass] == kKept) return ::operator delete(block);
  kept.heads[sizeClass] = new (block) FreeBlock{kept.heads[sizeClass]};
  ++kept.counts[sizeClass];
}

}  // namespace korvelin::Recycler
