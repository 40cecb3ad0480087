#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <span>

#include "platform/base/error.h"

namespace quorva::face {

template <class T = void>
class DependObject;

/// A node in a graph of lazily derived values: a change marks all that depend on it stale.
///
/// Links are plain pointers, to be made only among the members of one owner. So they are never copied: assigning a
/// node takes over its value and staleness alone. A node has at most `kMaxDependants`, held in place, so that the
/// many small values made in every frame allocate nothing for their links.
template <>
class DependObject<void> {
 public:
  DependObject(const DependObject& other) : dirty(other.dirty) {}
  DependObject& operator=(const DependObject& other) {
    dirty = other.dirty;
    return *this;
  }

  static constexpr std::size_t kMaxDependants = 4;

  void Affects(DependObject& b) {
    if (std::ranges::count(dependants(), &b) != 0) return;
    if (childCount == kMaxDependants) Fail("a value with more than {} dependants", kMaxDependants);
    childs[childCount++] = &b;
  }
  void notifyChange() {
    for (DependObject* child : dependants()) child->OnNotifiedChange();
  }
  /// Stops at a node that is stale already, which also ends cycles.
  void OnNotifiedChange() {
    if (dirty) return;
    dirty = true;
    notifyChange();
  }
  void ClearDirty() { dirty = false; }
  bool isDirty() const { return dirty; }
  bool isClear() const { return !dirty; }

 protected:
  DependObject() = default;
  ~DependObject() = default;

 private:
  std::span<DependObject* const> dependants() const { return {childs.data(), childCount}; }

  bool dirty = true;
  std::size_t childCount = 0;
  std::array<DependObject*, kMaxDependants> childs{};
};

/// A cached value, which its updater makes anew when it is read stale.
template <class T>
class DependObject final : public DependObject<> {
 public:
  DependObject() = default;
  explicit DependObject(std::function<T()> updater) : updater_(std::move(updater)) {}
  DependObject(const DependObject&) = delete;
  DependObject& operator=(const DependObject& other) {
    DependObject<>::operator=(other);
    pointer = other.pointer;
    return *this;
  }

  const T& Get() {
    if (isClear()) return pointer;
    if (!updater_) Fail("a {} is read before it is set", SimpleName(typeid(T)));
    Update_Internal(updater_());
    return pointer;
  }
  operator const T&() { return Get(); }
  /// What is stored, stale or not.
  const T& GetPointerOnly() const { return pointer; }

  /// Stores a value and marks the dependants stale.
  void SetRefresh(T data) {
    pointer = std::move(data);
    notifyChange();
    ClearDirty();
  }
  /// Stores a value and tells nobody.
  void Update_Internal(T data) {
    pointer = std::move(data);
    ClearDirty();
  }

 private:
  T pointer{};
  std::function<T()> updater_;
};

/// Links views of one value, so that setting any marks the others stale.
inline void LinkViews(std::initializer_list<DependObject<>*> views) {
  for (DependObject<>* view : views) {
    for (DependObject<>* other : views) {
      if (other != view) view->Affects(*other);
    }
  }
}

}  // namespace quorva::face
