#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "platform/base/error.h"

namespace quorva {

/// Shared ownership of a plain record that has identity or may be absent. Using an empty one throws.
template <class T>
class Shared final {
 public:
  Shared() = default;
  Shared(std::nullptr_t) {}

  template <class U>
  requires std::is_convertible_v<U*, T*> Shared(std::shared_ptr<U> pointer) : pointer_(std::move(pointer)) {}

  template <class U>
  requires std::is_convertible_v<U*, T*> Shared(const Shared<U>& other) : pointer_(other.Pointer()) {}

  explicit operator bool() const { return pointer_ != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!pointer_) FailAbsent(typeid(T*));
    return *pointer_;
  }

  T* Get() const { return pointer_.get(); }
  const std::shared_ptr<T>& Pointer() const { return pointer_; }

  /// The same record as a `U`; empty if it is none.
  template <class U>
  Shared<U> As() const {
    return std::dynamic_pointer_cast<U>(pointer_);
  }

  /// Compares identity.
  bool operator==(const Shared& other) const { return pointer_ == other.pointer_; }

 private:
  std::shared_ptr<T> pointer_;
};

template <class T, class... Args>
Shared<T> MakeShared(Args&&... args) {
  return std::make_shared<T>(std::forward<Args>(args)...);
}

}  // namespace quorva
