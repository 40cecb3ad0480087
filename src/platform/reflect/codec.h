#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/enum.h"
#include "platform/base/ordered_map.h"
#include "platform/base/shared.h"
#include "platform/math/color.h"
#include "platform/math/curve.h"
#include "platform/math/geometry.h"
#include "platform/reflect/describe.h"
#include "platform/reflect/type_info.h"

namespace quorva {

/// Makes `T` usable as a described field. A specialization has
///
///     static void Read(T& value, const Json& json, ReadContext& context);  // throws on bad input
///     static Json Write(const T& value);
///     static void Copy(T& to, const T& from, const RefMap&);               // only where assignment will not do
///
/// `Read` never sees null: that empties a handle or an optional, and leaves anything else as it is.
template <class T>
struct Codec;

/// Defined in "platform/reflect/type_builder.h".
template <Described T>
const TypeInfo& DescriptionOf();

/// For a class whose table many files' descriptions lead to, such as a common base: the header says, at global scope
/// after the class, `QUORVA_DESCRIPTION_ELSEWHERE(Class);`, and one source file of its module, with
/// "platform/reflect/type_builder.h", `QUORVA_DESCRIPTION_HERE(Class);`. Only that file then compiles the table.
#define QUORVA_DESCRIPTION_ELSEWHERE(Class) extern template const ::quorva::TypeInfo& ::quorva::DescriptionOf<Class>()
#define QUORVA_DESCRIPTION_HERE(Class) template const ::quorva::TypeInfo& ::quorva::DescriptionOf<Class>()

template <class T>
void ReadValue(T& value, const Json& json, ReadContext& context) {
  if (!json.IsNull()) {
    Codec<T>::Read(value, json, context);
  } else if constexpr (requires { *value; }) {
    value = T();
  }
}

template <class T>
void CopyValue(T& to, const T& from, const RefMap& counterparts) {
  if constexpr (requires { Codec<T>::Copy(to, from, counterparts); }) {
    Codec<T>::Copy(to, from, counterparts);
  } else {
    to = from;
  }
}

/// Declares a codec whose two functions are defined in a source file.
#define QUORVA_DECLARE_CODEC(Type)                                         \
  template <>                                                              \
  struct Codec<Type> {                                                     \
    static void Read(Type& value, const Json& json, ReadContext& context); \
    static Json Write(const Type& value);                                  \
  }

QUORVA_DECLARE_CODEC(bool);
QUORVA_DECLARE_CODEC(float);
QUORVA_DECLARE_CODEC(double);
QUORVA_DECLARE_CODEC(std::string);
QUORVA_DECLARE_CODEC(Json);
QUORVA_DECLARE_CODEC(Vec2);     // [x, y] or {"x": .., "y": ..}, and the like for the next six
QUORVA_DECLARE_CODEC(Vec2i);    //
QUORVA_DECLARE_CODEC(Vec3);     //
QUORVA_DECLARE_CODEC(Vec4);     //
QUORVA_DECLARE_CODEC(Rect);     //
QUORVA_DECLARE_CODEC(Quat);     // also three Euler angles
QUORVA_DECLARE_CODEC(Color);    // also "#RRGGBB" or "#RRGGBBAA"
QUORVA_DECLARE_CODEC(Color32);  // as Color, with channels up to 255
QUORVA_DECLARE_CODEC(Pose);     // {"position": .., "rotation": ..}
QUORVA_DECLARE_CODEC(Bounds);   // {"center": .., "size": ..}
QUORVA_DECLARE_CODEC(Curve);    // [[time, value], [time, value, inTangent, outTangent], ...]

template <std::integral T>
struct Codec<T> {
  static void Read(T& value, const Json& json, ReadContext&) {
    const std::int64_t number = json.AsInteger();
    if (!std::in_range<T>(number)) Fail("{} is out of range", number);
    value = static_cast<T>(number);
  }
  static Json Write(T value) { return value; }
};

/// Read from its name or its number; written as its number.
template <DescribedEnum T>
struct Codec<T> {
  static void Read(T& value, const Json& json, ReadContext& context) {
    if (!json.IsString()) {
      int number = 0;
      Codec<int>::Read(number, json, context);
      value = static_cast<T>(number);
    } else if (const std::optional<T> named = ParseEnum<T>(json.AsString())) {
      value = *named;
    } else {
      Fail("{} has no member \"{}\"", DescribeEnum(value).Name(), json.AsString());
    }
  }
  static Json Write(T value) { return static_cast<int>(value); }
};

template <Described T>
struct Codec<T> {
  static Reflected View(const T& value) { return {const_cast<T*>(&value), DescriptionOf<T>()}; }

  static void Read(T& value, const Json& json, ReadContext& context) { View(value).Read(json, context); }
  static Json Write(const T& value) { return View(value).Write(); }
  static void Copy(T& to, const T& from, const RefMap& counterparts) {
    View(to).CopyFrom(View(from), counterparts);
    View(to).AfterLoad();
  }
};

namespace detail {

/// What a field of type `T` can do, given only its address: reads, writes, copies and empties it.
template <class T>
constexpr FieldType kFieldType = {
    typeid(T),
    [](void* field, const Json& json, ReadContext& context) { ReadValue(*static_cast<T*>(field), json, context); },
    [](const void* field) { return Codec<T>::Write(*static_cast<const T*>(field)); },
    [](void* to, const void* from, const RefMap& counterparts) {
      CopyValue(*static_cast<T*>(to), *static_cast<const T*>(from), counterparts);
    },
    [](void* field) {
      [[maybe_unused]] T& value = *static_cast<T*>(field);
      if constexpr (requires { value->clear(); }) {
        if (value) value->clear();  // For those who share the container, too.
      }
      if constexpr (!std::is_arithmetic_v<T>) value = T();
    }};

/// A `std::vector` seen without its element type, so that the list codec's loops are compiled once, not for each
/// element type: all that depends on the type is in these small functions and in the element's `FieldType`.
struct ListType {
  const FieldType& element;
  std::size_t stride;
  std::size_t (*size)(const void* list);
  void* (*data)(const void* list);
  /// Replaces the list's elements with `size` new ones, which `fill`, if given, sets from their first's address.
  void (*replace)(void* list, std::size_t size, void (*fill)(void* elements, const void* state), const void* state);
  /// Keeps the first `size` elements.
  void (*truncate)(void* list, std::size_t size);
};

template <class T>
constexpr ListType kListType = {
    kFieldType<T>,
    sizeof(T),
    [](const void* list) { return static_cast<const std::vector<T>*>(list)->size(); },
    [](const void* list) -> void* {
      return const_cast<std::vector<T>*>(static_cast<const std::vector<T>*>(list))->data();
    },
    [](void* list, std::size_t size, void (*fill)(void* elements, const void* state), const void* state) {
      std::vector<T> fresh(size);
      if (fill) fill(fresh.data(), state);
      *static_cast<std::vector<T>*>(list) = std::move(fresh);
    },
    [](void* list, std::size_t size) {
      auto& elements = *static_cast<std::vector<T>*>(list);
      elements.erase(elements.begin() + static_cast<std::ptrdiff_t>(size), elements.end());
    }};

/// Defined in codec.cpp.
void ReadList(void* list, const Json& json, ReadContext& context, const ListType& type);
Json WriteList(const void* list, const ListType& type);
void CopyList(void* to, const void* from, const RefMap& counterparts, const ListType& type);

}  // namespace detail

template <class T>
struct Codec<std::vector<T>> {
  static void Read(std::vector<T>& list, const Json& json, ReadContext& context) {
    detail::ReadList(&list, json, context, detail::kListType<T>);
  }
  static Json Write(const std::vector<T>& list) { return detail::WriteList(&list, detail::kListType<T>); }
  static void Copy(std::vector<T>& to, const std::vector<T>& from, const RefMap& counterparts) {
    detail::CopyList(&to, &from, counterparts, detail::kListType<T>);
  }
};

/// Its elements have no addresses of their own.
template <>
struct Codec<std::vector<bool>> {
  static void Read(std::vector<bool>& list, const Json& json, ReadContext& context);
  static Json Write(const std::vector<bool>& list);
};

/// An object whose keys are texts or the names of enumerators.
template <class Key, class Mapped>
struct Codec<OrderedMap<Key, Mapped>> {
  using Map = OrderedMap<Key, Mapped>;

  static void Read(Map& map, const Json& json, ReadContext& context) {
    map.clear();
    for (const auto& member : json.AsObject()) {
      context.Within(member.first, [&] {
        Key key{};
        Codec<Key>::Read(key, member.first, context);
        ReadValue(map[key], member.second, context);
      });
    }
  }
  static Json Write(const Map& map) {
    Json::Members members;
    for (const auto& [key, value] : map) {
      if constexpr (std::is_enum_v<Key>) {
        members.emplace_back(EnumName(key), Codec<Mapped>::Write(value));
      } else {
        members.emplace_back(key, Codec<Mapped>::Write(value));
      }
    }
    return members;
  }
  static void Copy(Map& to, const Map& from, const RefMap& counterparts) {
    Map copy;
    for (const auto& [key, value] : from) CopyValue(copy[key], value, counterparts);
    to = std::move(copy);
  }
};

template <class T>
struct Codec<std::optional<T>> {
  static void Read(std::optional<T>& value, const Json& json, ReadContext& context) {
    Codec<T>::Read(value.emplace(), json, context);
  }
  static Json Write(const std::optional<T>& value) { return value ? Codec<T>::Write(*value) : Json(); }
  static void Copy(std::optional<T>& to, const std::optional<T>& from, const RefMap& counterparts) {
    std::optional<T> copy;
    if (from) CopyValue(copy.emplace(), *from, counterparts);
    to = std::move(copy);
  }
};

template <class T>
struct Codec<Shared<T>> {
  static void Read(Shared<T>& value, const Json& json, ReadContext& context) {
    value = MakeShared<T>();
    Codec<T>::Read(*value, json, context);
  }
  static Json Write(const Shared<T>& value) { return value ? Codec<T>::Write(*value) : Json(); }
  static void Copy(Shared<T>& to, const Shared<T>& from, const RefMap& counterparts) {
    const Shared<T> copy = from ? MakeShared<T>() : nullptr;
    if (from) CopyValue(*copy, *from, counterparts);
    to = copy;
  }
};

/// Authored as a path within the file (see "platform/assets/template.h"). It has no meaning outside, so is written as
/// null.
template <class T>
struct Codec<Ref<T>> {
  static void Read(Ref<T>& ref, const Json& json, ReadContext& context) {
    const auto fits = [](Object& object) { return static_cast<bool>(Ref<Object>(&object).As<T>()); };
    ref = context.FindObject(json.AsString(), fits).template As<T>();
  }
  static Json Write(Ref<T>) { return nullptr; }
  static void Copy(Ref<T>& to, Ref<T> from, const RefMap& counterparts) {
    const auto found = counterparts.find(from.Id());
    to = found == counterparts.end() ? from : found->second.template As<T>();
  }
};

}  // namespace quorva
