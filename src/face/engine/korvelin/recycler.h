#pragma once

#include <cstddef>
#include <memory>
#include <utility>

namespace korvelin {

/// Memory for the small values that a face's update makes and drops by the hundred: each update asks for the same
/// sizes as the one before, so blocks given back are kept, by size, and handed out again rather than asked of the
/// heap. Each thread keeps its own; a block may be given back on another thread than the one that took it. Sizes
/// above `kLargest` bytes go to the heap and back.
///
/// A block is aligned as `::operator new` aligns one, and holds nothing of its last use that a caller may count on.
namespace Recycler {

inline constexpr std::size_t kLargest = std::size_t(32) << 10;

void* Take(std::size_t bytes);
/// `bytes` is the size asked for when the block was taken.
void Give(void* block, std::size_t bytes) noexcept;

/// A standard allocator over the recycler, for one object at a time (what `std::allocate_shared` asks for).
template <class T>
struct Allocator {
  using value_type = T;

  Allocator() = default;
  template <class U>
  Allocator(const Allocator<U>&) {}  // NOLINT(google-explicit-constructor): allocators convert implicitly.

  T* allocate(std::size_t n) { return static_cast<T*>(Take(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { Give(p, n * sizeof(T)); }

  template <class U>
  bool operator==(const Allocator<U>&) const {
    return true;
  }
};

/// `std::make_shared`, with the object and its count in a recycled block.
template <class T, class... Args>
std::shared_ptr<T> Share(Args&&... args) {
  return std::allocate_shared<T>(Allocator<T>(), std::forward<Args>(args)...);
}

}  // namespace Recycler

}  // namespace korvelin
