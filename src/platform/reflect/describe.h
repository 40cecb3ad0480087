#pragma once

#include <type_traits>

/// Lists, once and inside the class, its authored fields and the methods that can be called by name:
///
///     QUORVA_DESCRIBE(FaceTarget, Behaviour, Fields(target, turnSpeed), Methods(Freeze));
///     QUORVA_DESCRIBE(Point, void, Fields(x, y));  // a plain record without a base
///
/// The sections, at most eight and all optional:
///   Fields(a, b_)          members under their own names, less a trailing underscore
///   FieldAs("class", c)    a member under another name
///   Methods(A, B)          methods that are not overloaded
///   Overload(Show, bool)   one overload, by its parameter types
///
/// A method `AfterLoad()`, if the class has one, runs once the fields have been read or copied.
/// The list costs nothing to compile until "platform/reflect/type_builder.h" lowers it to a `TypeInfo`.
#define QUORVA_DESCRIBE(Name, Base, ...)            \
  friend struct ::quorva::DescriptionAccess;        \
  using DescribedSelf = Name;                       \
  using DescribedBase = Base;                       \
  template <class Builder, class Self = Name>       \
  static void DescribeTo(Builder& builder_) {       \
    builder_.Named(#Name);                          \
    QUORVA_SECTIONS_(__VA_ARGS__, , , , , , , , , ) \
  }                                                 \
  static_assert(true)

#define QUORVA_SECTIONS_(a, b, c, d, e, f, g, h, tooMany, ...)                                                      \
  QUORVA_SECTION_##a QUORVA_SECTION_##b QUORVA_SECTION_##c QUORVA_SECTION_##d QUORVA_SECTION_##e QUORVA_SECTION_##f \
      QUORVA_SECTION_##g QUORVA_SECTION_##h static_assert(sizeof(#tooMany) == 1);
#define QUORVA_SECTION_
#define QUORVA_SECTION_Fields(...) QUORVA_EACH_(QUORVA_FIELD_, __VA_ARGS__)
#define QUORVA_SECTION_FieldAs(key, member) builder_.template Field<&Self::member>(key);
#define QUORVA_SECTION_Methods(...) QUORVA_EACH_(QUORVA_METHOD_, __VA_ARGS__)
#define QUORVA_SECTION_Overload(name, ...) \
  builder_.template Method<static_cast<void (Self::*)(__VA_ARGS__)>(&Self::name)>(#name);
#define QUORVA_FIELD_(name) builder_.template Field<&Self::name>(#name);
#define QUORVA_METHOD_(name) builder_.template Method<&Self::name>(#name);

// Each rescan takes one more name off the list, which may hold about 80.
#define QUORVA_EACH_(macro, ...) __VA_OPT__(QUORVA_SCAN64_(QUORVA_STEP_(macro, __VA_ARGS__)))
#define QUORVA_STEP_(macro, first, ...) macro(first) __VA_OPT__(QUORVA_AGAIN_ QUORVA_PARENS_(macro, __VA_ARGS__))
#define QUORVA_AGAIN_() QUORVA_STEP_
#define QUORVA_PARENS_ ()
#define QUORVA_SCAN64_(...) QUORVA_SCAN16_(QUORVA_SCAN16_(QUORVA_SCAN16_(QUORVA_SCAN16_(__VA_ARGS__))))
#define QUORVA_SCAN16_(...) QUORVA_SCAN4_(QUORVA_SCAN4_(QUORVA_SCAN4_(QUORVA_SCAN4_(__VA_ARGS__))))
#define QUORVA_SCAN4_(...) QUORVA_SCAN_(QUORVA_SCAN_(QUORVA_SCAN_(QUORVA_SCAN_(__VA_ARGS__))))
#define QUORVA_SCAN_(...) __VA_ARGS__

namespace quorva {

/// The friend through which a description is read.
struct DescriptionAccess {
  template <class T>
  static constexpr bool IsDescribed() {
    return requires { requires std::is_same_v<typename T::DescribedSelf, T>; };
  }

  template <class T>
  static constexpr bool HasAfterLoad() {
    return requires(T & object) { object.AfterLoad(); };
  }

  template <class T>
  static auto BaseOf() {
    return std::type_identity<typename T::DescribedBase>();
  }

  template <class T, class Builder>
  static void Describe(Builder& builder) {
    T::DescribeTo(builder);
  }

  template <class T>
  static void AfterLoad(void* object) {
    static_cast<T*>(object)->AfterLoad();
  }
};

/// A class with a `QUORVA_DESCRIBE` of its own.
template <class T>
concept Described = DescriptionAccess::IsDescribed<T>();

}  // namespace quorva
