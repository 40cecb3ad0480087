#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/base/ordered_map.h"

namespace quorva::core {

namespace UtilFunctions {

/// The positions of every element equal to `val`.
std::vector<int> FindAllIndexof(const auto& values, const auto& val) {
  std::vector<int> positions;
  int position = 0;
  for (const auto& value : values) {
    if (value == val) positions.push_back(position);
    ++position;
  }
  return positions;
}

}  // namespace UtilFunctions

namespace Linq_ext {

/// Ties go to the earliest.
int ArgMax(const auto& arr) { return static_cast<int>(std::ranges::max_element(arr) - std::ranges::begin(arr)); }
int ArgMin(const auto& arr) { return static_cast<int>(std::ranges::min_element(arr) - std::ranges::begin(arr)); }

/// -1 if none satisfies the predicate.
int Find_index(const auto& arr, auto predicate) {
  const auto found = std::ranges::find_if(arr, predicate);
  return found == std::ranges::end(arr) ? -1 : static_cast<int>(found - std::ranges::begin(arr));
}

}  // namespace Linq_ext

namespace ArrayUtility {

template <class T>
std::vector<T> Add(std::vector<T> arr, T val) {
  arr.push_back(std::move(val));
  return arr;
}

template <class T>
std::vector<T> SubArray(const std::vector<T>& arr, int start, int length) {
  if (start < 0 || length < 0 || length > std::ssize(arr) - start)
    Fail("{} from {} is outside the array", length, start);
  return {arr.begin() + start, arr.begin() + start + length};
}

}  // namespace ArrayUtility

namespace DictExtension {

/// Moves a value to another key, replacing what was there. False if `oldKey` is absent.
template <class Key, class Mapped>
bool ChangeKey(OrderedMap<Key, Mapped>& dict, Key oldKey, Key newKey) {
  if (!dict.Contains(oldKey)) return false;
  Mapped value = std::move(dict.At(oldKey));
  dict.Remove(oldKey);
  dict[newKey] = std::move(value);
  return true;
}

}  // namespace DictExtension
}  // namespace quorva::core
