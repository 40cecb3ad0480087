#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/base/object.h"

namespace quorva {

class Value;

/// How a `T` goes into a `Value` and comes out again. By default it is kept as it is.
template <class T>
struct ValueTraits;

/// Any copyable value, or null: an argument of a bus message or of a call by name. Types are strict (an int is no
/// float, a transform is no scene object), except that all text is `std::string`, a handle comes out as any class
/// that its target is, and null comes out as an empty handle, callback or optional. Small values need no heap.
class Value final {
 public:
  Value() = default;
  Value(std::nullptr_t) {}

  template <class T>
  requires(!std::is_same_v<std::decay_t<T>, Value>) Value(T&& value) {
    ValueTraits<std::decay_t<T>>::Store(*this, std::forward<T>(value));
  }

  Value(const Value& other) { CopyFrom(other); }
  Value& operator=(const Value& other) {
    const Value kept = other;
    Reset();
    CopyFrom(kept);
    return *this;
  }
  ~Value() { Reset(); }

  bool IsNull() const { return kind_ == nullptr; }

  /// Nothing if this is no `T`.
  template <class T>
  std::optional<T> To() const {
    return ValueTraits<T>::Load(*this);
  }

  template <class T>
  bool Is() const {
    return To<T>().has_value();
  }

  /// Throws if this is no `T`.
  template <class T>
  T As() const {
    std::optional<T> value = To<T>();
    if (!value) FailCast(typeid(T));
    return *std::move(value);
  }

  /// `fallback` if this is no `T`.
  template <class T>
  T Or(T fallback = T()) const {
    return To<T>().value_or(std::move(fallback));
  }

  /// The value in place, if it is stored as exactly a `T`.
  template <class T>
  const T* Peek() const {
    if (kind_ != &kKind<T>) return nullptr;
    const Box<T>& box = *std::launder(reinterpret_cast<const Box<T>*>(storage_));
    if constexpr (kFitsInline<T>) {
      return &box;
    } else {
      return box.get();
    }
  }

  /// For `ValueTraits`: stores exactly a `T` in a null value.
  template <class T>
  void Emplace(T value) {
    if constexpr (kFitsInline<T>) {
      new (storage_) T(std::move(value));
    } else {
      new (storage_) Box<T>(std::make_shared<const T>(std::move(value)));
    }
    kind_ = &kKind<T>;
  }

 private:
  static constexpr std::size_t kInlineSize = 40;

  struct Kind {
    const std::type_info& type;
    void (*copy)(void* to, const void* from);
    void (*destroy)(void* box);
  };

  template <class T>
  static constexpr bool kFitsInline = sizeof(T) <= kInlineSize && alignof(T) <= alignof(void*);

  template <class T>
  using Box = std::conditional_t<kFitsInline<T>, T, std::shared_ptr<const T>>;

  template <class T>
  static constexpr Kind kKind = {typeid(T),
                                 [](void* to, const void* from) { new (to) Box<T>(*static_cast<const Box<T>*>(from)); },
                                 [](void* box) { std::destroy_at(static_cast<Box<T>*>(box)); }};

  void CopyFrom(const Value& other) {
    if (other.kind_) other.kind_->copy(storage_, other.storage_);
    kind_ = other.kind_;
  }
  void Reset() {
    if (kind_) std::exchange(kind_, nullptr)->destroy(storage_);
  }
  [[noreturn]] void FailCast(const std::type_info& wanted) const;

  const Kind* kind_ = nullptr;
  alignas(void*) std::byte storage_[kInlineSize];
};

template <class T>
struct ValueTraits {
  static void Store(Value& value, T given) { value.Emplace(std::move(given)); }
  static std::optional<T> Load(const Value& value) {
    if (const T* const stored = value.Peek<T>()) return *stored;
    if constexpr (std::is_convertible_v<std::nullptr_t, T> && std::is_constructible_v<bool, T>) {
      if (value.IsNull()) return T();
    }
    return std::nullopt;
  }
};

/// A view comes out pointing into the value.
template <>
struct ValueTraits<std::string_view> {
  static void Store(Value& value, std::string_view text) { value.Emplace(std::string(text)); }
  static std::optional<std::string_view> Load(const Value& value) {
    const std::string* const text = value.Peek<std::string>();
    return text ? std::optional<std::string_view>(*text) : std::nullopt;
  }
};

template <>
struct ValueTraits<const char*> : ValueTraits<std::string_view> {};

template <class T>
struct ValueTraits<std::optional<T>> {
  static void Store(Value& value, std::optional<T> given) {
    if (given) ValueTraits<T>::Store(value, *std::move(given));
  }
  static std::optional<std::optional<T>> Load(const Value& value) {
    std::optional<T> inner = value.IsNull() ? std::nullopt : value.To<T>();
    if (!inner && !value.IsNull()) return std::nullopt;
    return std::make_optional<std::optional<T>>(std::move(inner));
  }
};

template <class T>
struct ValueTraits<Ref<T>> {
  static void Store(Value& value, Ref<T> ref) { value.Emplace(Ref<Object>(ref)); }
  static std::optional<Ref<T>> Load(const Value& value) {
    const Ref<Object>* const stored = value.Peek<Ref<Object>>();
    if (stored ? !*stored : value.IsNull()) return Ref<T>();
    const Ref<T> ref = stored ? stored->As<T>() : nullptr;
    return ref ? std::optional(ref) : std::nullopt;
  }
};

/// A pointer, such as `this`, goes in as a `Ref`.
template <class T>
struct ValueTraits<T*> : ValueTraits<Ref<T>> {};

/// The arguments of a message or call; a view, good for the length of the call.
class Arguments final {
 public:
  Arguments() = default;
  Arguments(std::span<const Value> values) : values_(values) {}

  /// Throws past the end.
  const Value& operator[](std::size_t index) const {
    if (index >= size()) Fail("argument {} is missing: there are only {}", index, size());
    return values_[index];
  }

  /// An optional flag: true only if it is there, and true.
  bool Flag(std::size_t index) const { return index < size() && values_[index].Or(false); }
  /// An optional argument: the one at `index` where it is there and a `T`, otherwise `fallback`.
  template <class T>
  T Or(std::size_t index, T fallback = T()) const {
    return index < size() ? values_[index].Or<T>(std::move(fallback)) : fallback;
  }
  /// An optional argument: none where it is missing or not a `T`.
  template <class T>
  std::optional<T> To(std::size_t index) const {
    return index < size() ? values_[index].To<T>() : std::nullopt;
  }

  std::size_t size() const { return values_.size(); }
  bool empty() const { return values_.empty(); }
  auto begin() const { return values_.begin(); }
  auto end() const { return values_.end(); }

 private:
  std::span<const Value> values_;
};

}  // namespace quorva
