#pragma once

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

namespace quorva {

namespace detail {

/// Takes an item, which must be there, out of the list that owns it. The newest are the likeliest to go.
template <class T>
std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& list, const T* item) {
  const auto found = std::find_if(list.rbegin(), list.rend(), [&](const auto& one) { return one.get() == item; });
  std::unique_ptr<T> owned = std::move(*found);
  list.erase(std::next(found).base());
  return owned;
}

}  // namespace detail

}  // namespace quorva
