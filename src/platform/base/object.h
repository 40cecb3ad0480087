#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <typeinfo>

#include "platform/base/error.h"

namespace quorva {

class Object;

/// Names one object for good: its slot is used again after its death, but under another generation.
struct ObjectId {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;

  friend auto operator<=>(ObjectId, ObjectId) = default;
};

namespace detail {

struct ObjectSlot {
  Object* object;
  std::uint32_t generation;
};

/// Slot 0 is always empty, so looking up the null id needs no test of its own.
extern constinit ObjectSlot* objectSlots;

#ifndef NDEBUG
/// Ends the process with a clear message unless it runs on the main thread (the one that made the first object).
void RequireMainThread(const char* action);
#endif

template <class U>
U* CastObject(Object* object);

}  // namespace detail

/// Anything that a `Ref` can point at: scene objects, components, and any other class that wants to be the
/// weakly held receiver of a `Callback`. Objects and their `Ref`s belong to the main thread.
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  ObjectId Id() const { return id_; }

  /// False once every `Ref` to this object tests false. Only the object's own running code can see that.
  bool IsAlive() const { return Lookup(id_) == this; }

  /// Builds with assertions stop the process when this runs off the main thread; optimised builds pay nothing.
  static Object* Lookup(ObjectId id) {
#ifndef NDEBUG
    detail::RequireMainThread("looked up");
#endif
    const detail::ObjectSlot& slot = detail::objectSlots[id.slot];
    return slot.generation == id.generation ? slot.object : nullptr;
  }

 protected:
  /// Turns every `Ref` to this object false, ahead of its destructor.
  void Retire();

  /// Makes every `Ref` to `other` point here instead.
  void TakeIdentityOf(Object& other);

 private:
  ObjectId id_;
};

/// A weak handle to an `Object`, or to an interface that one implements. It tests false once its target is
/// destroyed, and using a false one throws. `T` may be incomplete wherever the handle is only stored or tested.
template <class T>
class Ref final {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : id_(IdOf(target)) {}

  template <class U>
  requires(std::is_same_v<T, Object> || std::is_convertible_v<U*, T*>) Ref(Ref<U> other) : id_(other.Id()) {}

  explicit operator bool() const { return Object::Lookup(id_) != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* const target = Get();
    if (!target) FailAbsent(typeid(T*));
    return *target;
  }

  /// The target or null, for use within the current call only.
  T* Get() const {
    if constexpr (std::is_base_of_v<Object, T>) {
      return static_cast<T*>(Object::Lookup(id_));
    } else {
      return detail::CastObject<T>(Object::Lookup(id_));
    }
  }

  /// The same target as a `U`; false if it is none.
  template <class U>
  Ref<U> As() const {
    return detail::CastObject<U>(Object::Lookup(id_));
  }

  ObjectId Id() const { return id_; }

  /// Whether both name the same object, alive or not: handles keep their identity after the target's death, so
  /// they make stable keys, and a handle to a dead object equals no live one.
  template <class U>
  bool operator==(Ref<U> other) const {
    return id_ == other.Id();
  }
  /// The same question: whether this names `target`, which may be null.
  bool operator==(const T* target) const { return id_ == IdOf(target); }
  /// Whether a handle is null and whether its target is gone are two questions: write `!ref` for the second.
  bool operator==(std::nullptr_t) const = delete;
  bool operator<(Ref other) const { return id_ < other.id_; }

 private:
  static ObjectId IdOf(const T* target) {
    if constexpr (std::is_base_of_v<Object, T>) {
      return target ? static_cast<const Object*>(target)->Id() : ObjectId();
    } else {
      const auto* const object = dynamic_cast<const Object*>(target);
      return object ? object->Id() : ObjectId();
    }
  }

  ObjectId id_;
};

namespace detail {

/// What `dynamic_cast<U*>(object)` gives, remembered for each of the last few kinds of object cast to a `U`. An object
/// holds one `Object`, so the answer for a given kind of object is always the same: none, or the `U` at the same
/// distance from its `Object`. Component searches ask this of every component they pass in every frame, and a
/// `dynamic_cast` that fails compares the names of every class on the way. Like the slots that it looks up, it
/// belongs to the main thread.
template <class U>
U* CastObject(Object* object) {
  if constexpr (std::is_base_of_v<U, Object>) {
    return object;
  } else {
    if (!object) return nullptr;
    constexpr std::ptrdiff_t kNotOne = PTRDIFF_MIN;
    // All zero until a kind is met, so that the slots take no room in the program's file and no memory until used.
    struct Answer {
      const std::type_info* kind = nullptr;
      std::ptrdiff_t offset = 0;
    };
    // A search up a canvas's parents meets dozens of kinds of component in a content; with sixteen slots one cast in
    // ten missed and went to `dynamic_cast`. A slot is 16 bytes, and only the types cast to have any.
    constexpr int kBits = 6;
    static Answer answers[1 << kBits];

    const std::type_info* const kind = &typeid(*object);
    const auto key = reinterpret_cast<std::uintptr_t>(kind);
    Answer& answer = answers[(key * 0x9E3779B97F4A7C15u) >> (64 - kBits)];
    char* const bytes = reinterpret_cast<char*>(object);
    if (answer.kind != kind) {
      U* const cast = dynamic_cast<U*>(object);
      answer = {kind, cast ? reinterpret_cast<char*>(cast) - bytes : kNotOne};
      return cast;
    }
    U* const cast = answer.offset == kNotOne ? nullptr : reinterpret_cast<U*>(bytes + answer.offset);
#ifndef NDEBUG
    if (cast != dynamic_cast<U*>(object)) Fail("a remembered cast differs from dynamic_cast");
#endif
    return cast;
  }
}

}  // namespace detail

static_assert(sizeof(Ref<Object>) == 8, "a Ref is passed and stored by value everywhere");
static_assert(std::is_trivially_copyable_v<Ref<Object>>, "a Ref is copied as plain bytes into containers and tasks");

}  // namespace quorva

template <class T>
struct std::hash<quorva::Ref<T>> {
  std::size_t operator()(quorva::Ref<T> ref) const { return std::size_t{ref.Id().generation} << 32 | ref.Id().slot; }
};
