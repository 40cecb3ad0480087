#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/base/error.h"

namespace quorva {

/// A small map that enumerates in insertion order. Lookups are linear, and take anything comparable with a key.
template <class Key, class Mapped>
class OrderedMap {
 public:
  using Entry = std::pair<Key, Mapped>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> entries) {
    for (const auto& [key, value] : entries) (*this)[key] = value;
  }

  /// Null if absent. The pointer is good until the map next changes.
  Mapped* Find(const auto& key) { return const_cast<Mapped*>(std::as_const(*this).Find(key)); }
  const Mapped* Find(const auto& key) const {
    for (const Entry& entry : entries_) {
      if (entry.first == key) return &entry.second;
    }
    return nullptr;
  }
  bool Contains(const auto& key) const { return Find(key) != nullptr; }

  /// Throws if absent.
  Mapped& At(const auto& key) { return const_cast<Mapped&>(std::as_const(*this).At(key)); }
  const Mapped& At(const auto& key) const {
    const Mapped* const value = Find(key);
    if (!value) Fail("the given key is not in the map");
    return *value;
  }

  Mapped& operator[](const Key& key) {
    Mapped* const value = Find(key);
    return value ? *value : entries_.emplace_back(key, Mapped()).second;
  }

  /// False, changing nothing, if the key is present.
  bool TryAdd(Key key, Mapped value) {
    if (Contains(key)) return false;
    entries_.emplace_back(std::move(key), std::move(value));
    return true;
  }

  bool Remove(const auto& key) {
    const auto found = std::find_if(begin(), end(), [&](const Entry& entry) { return entry.first == key; });
    if (found == end()) return false;
    entries_.erase(found);
    return true;
  }

  void clear() { entries_.clear(); }
  bool empty() const { return entries_.empty(); }
  std::size_t size() const { return entries_.size(); }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
};

}  // namespace quorva
